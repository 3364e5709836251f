// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

#include "ui.h"

LedWidget::LedWidget(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
}

void LedWidget::setColors(QColor on, QColor off) {
    on_ = on;
    off_ = off;
    update();
}

void LedWidget::setFaded(bool faded) {
    if (faded == faded_) return;
    faded_ = faded;
    update();
}

void LedWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    int d = qMin(width(), height()) - 4;
    QRectF r((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    QColor c = isChecked() ? on_ : off_;
    if (!isEnabled()) c = c.lighter(160);
    if (faded_) {
        // Halfway to the background: the state can still be read, but not mistaken for live.
        const QColor bg = palette().color(QPalette::Window);
        c = QColor((c.red() + bg.red()) / 2, (c.green() + bg.green()) / 2,
                   (c.blue() + bg.blue()) / 2);
        p.setOpacity(0.6);
    }
    if (hasFocus()) {
        // A solid halo in the highlight colour behind the lamp, the whole width of the control:
        // plain to see on one cell of a grid of lamps.
        p.setPen(Qt::NoPen);
        p.setBrush(palette().highlight());
        p.drawEllipse(QRectF(rect()));
    }
    QRadialGradient g(r.center() - QPointF(d / 5.0, d / 5.0), d * 0.7);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.drawEllipse(r);
}

void LedWidget::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && onArrow && e->modifiers() == Qt::NoModifier) {
        onArrow(key);  // at the grid's edge the key does nothing
        e->accept();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

namespace {

// Draws a display's plain frame (a filled box with a thin border) and its text, laid out before,
// placed as a one-line text aligned in the box 6 pixels in from either side. Without a text, the
// pen is left set for the caller's.
void PaintDisplay(QWidget* w, QPainter& p, const QStaticText* text, Qt::Alignment align,
                  bool faded) {
    const QPalette& pal = w->palette();
    const QRect r = w->rect();
    p.fillRect(r, pal.color(QPalette::Base).darker(104));
    // The border as four filled lines: the same pixels as a drawn rectangle, for less.
    const QColor line = pal.color(QPalette::Mid);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), line);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), line);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), line);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), line);
    p.setPen(w->isEnabled() && !faded ? pal.color(QPalette::Text) : pal.color(QPalette::Mid));
    if (!text) return;
    const QRectF box = r.adjusted(6, 0, -6, 0);
    const QSizeF size = text->size();
    const qreal x = align & Qt::AlignRight ? box.width() - size.width() : 0;
    p.drawStaticText(QPointF(box.x() + x, box.y() + (box.height() - size.height()) / 2), *text);
}

QStaticText LaidOut(const QString& text, const QFont& font) {
    QStaticText t(text);
    t.setTextFormat(Qt::PlainText);
    t.prepare(QTransform(), font);
    return t;
}

}  // namespace

NumericDisplay::NumericDisplay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
    learnGlyphs();
    showValue();
}

void NumericDisplay::learnGlyphs() {
    std::fill(std::begin(glyphOf_), std::end(glyphOf_), 0u);
    raw_ = QRawFont::fromFont(font());
    // The characters of decimal numbers, which no font kerns or joins; a hex number's letters
    // may be, and are laid out as text.
    const QString chars = QStringLiteral("0123456789-.");
    const QList<quint32> glyphs = raw_.glyphIndexesForString(chars);
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
    if (raw_.isValid() && glyphs.size() == chars.size() && advances.size() == chars.size()) {
        for (qsizetype i = 0; i < chars.size(); ++i) {
            glyphOf_[chars[i].unicode()] = glyphs[i];
            advanceOf_[chars[i].unicode()] = advances[i].x();
        }
    }
    QTextLayout line0(QStringLiteral("0"), font());
    line0.beginLayout();
    const QTextLine line = line0.createLine();
    line0.endLayout();
    ascent_ = line.ascent();
    lineHeight_ = line.height();
}

QSize NumericDisplay::sizeHint() const {
    // One line of the widget's font: what the panel gives it, not the number, sets its size.
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QLatin1Char('0')), fm.height()};
}

void NumericDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (run_.isEmpty()) {
        PaintDisplay(this, p, &shown_, Qt::AlignRight, faded_);
        return;
    }
    PaintDisplay(this, p, nullptr, Qt::AlignRight, faded_);
    // Right-aligned and centred as a laid-out line of text would stand.
    const QRectF box = rect().adjusted(6, 0, -6, 0);
    p.drawGlyphRun(QPointF(box.x() + box.width() - runWidth_,
                           box.y() + (box.height() - lineHeight_) / 2 + ascent_),
                   run_);
}

void NumericDisplay::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        learnGlyphs();
        text_.clear();
        showValue();
    }
    QWidget::changeEvent(e);
}

void NumericDisplay::setFaded(bool faded) {
    if (faded == faded_) return;
    faded_ = faded;
    update();
}

void NumericDisplay::setValue(double v) {
    v = qBound(min_, v, max_);
    if (whole_) v = std::round(v);
    value_ = v;
    showValue();
}

void NumericDisplay::setMinimum(double v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    setValue(value_);
}

void NumericDisplay::setMaximum(double v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    setValue(value_);
}

void NumericDisplay::setDecimals(int d) {
    decimals_ = qMax(0, d);
    showValue();
}

void NumericDisplay::setHex(bool hex) {
    hex_ = hex;
    showValue();
}

void NumericDisplay::showValue() {
    QString t;
    if (hex_) {
        t = "0x" + QString::number(static_cast<qlonglong>(value_), 16).toUpper();
    } else if (whole_) {
        t = QString::number(static_cast<qlonglong>(value_));
    } else {
        t = QString::number(value_, 'f', decimals_);
    }
    if (t == text_) return;  // the same text costs nothing
    text_ = t;
    QList<quint32> glyphs;
    QList<QPointF> at;
    glyphs.reserve(t.size());
    at.reserve(t.size());
    qreal x = 0;
    for (QChar ch : t) {
        const ushort u = ch.unicode();
        if (u >= kGlyphChars || glyphOf_[u] == 0) {
            glyphs.clear();
            break;
        }
        glyphs.append(glyphOf_[u]);
        at.append(QPointF(x, 0));
        x += advanceOf_[u];
    }
    run_ = QGlyphRun();
    shown_ = QStaticText();
    if (glyphs.isEmpty()) {
        shown_ = LaidOut(text_, font());
    } else {
        run_.setRawFont(raw_);
        run_.setGlyphIndexes(glyphs);
        run_.setPositions(at);
        runWidth_ = x;
    }
    update();
}

void RingBox::keyPressEvent(QKeyEvent* e) {
    const bool menuKey =
        e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool character = e->key() > Qt::Key_Space && e->key() <= Qt::Key_ydiaeresis;
    if (menuKey && character) {
        e->ignore();
        return;
    }
    QComboBox::keyPressEvent(e);
}

RingDisplay::RingDisplay(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
}

void RingDisplay::paintEvent(QPaintEvent*) {
    const QString text = currentText();
    auto it = shown_.constFind(text);
    if (it == shown_.constEnd()) {
        if (shown_.size() >= 64) shown_.clear();  // a ring whose items keep changing
        it = shown_.insert(text, LaidOut(text, font()));
    }
    QPainter p(this);
    PaintDisplay(this, p, &*it, Qt::AlignLeft, faded_);
}

void RingDisplay::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) shown_.clear();
    QComboBox::changeEvent(e);
}

void RingDisplay::setFaded(bool faded) {
    if (faded == faded_) return;
    faded_ = faded;
    update();
}

FrameBox::FrameBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers all of it
}

void FrameBox::setBoxTitle(const QString& title) {
    setTitle(title);
    drawn_ = QImage();
}

namespace {
const QEvent::Type kDrawBox = static_cast<QEvent::Type>(QEvent::registerEventType());
}  // namespace

// What the panel fills the box's area with.
QColor FrameBox::ground() const {
    const QWidget* under = parentWidget();
    while (under && !under->autoFillBackground() && !under->isWindow())
        under = under->parentWidget();
    const QWidget* from = under ? under : this;
    return from->palette().color(from->backgroundRole());
}

void FrameBox::paintEvent(QPaintEvent* e) {
    const qreal ratio = devicePixelRatioF();
    if (drawing_ || drawn_.isNull() || drawn_.devicePixelRatio() != ratio) {
        // Drawn as the style draws it, over the panel's colour, as the box covers its area. The
        // picture is made after this paint: it cannot be made while one is under way.
        if (!drawing_) {
            QPainter(this).fillRect(rect(), ground());
            if (!redrawPosted_) {
                redrawPosted_ = true;
                QCoreApplication::postEvent(this, new QEvent(kDrawBox));
            }
        }
        QGroupBox::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.drawImage(0, 0, drawn_);
}

bool FrameBox::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)
        drawn_ = QImage();  // the colours of an active window may differ from the others'
    if (e->type() != kDrawBox) return QGroupBox::event(e);
    redrawPosted_ = false;
    if (!isVisible() || size().isEmpty()) return true;
    const qreal ratio = devicePixelRatioF();
    drawn_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn_.setDevicePixelRatio(ratio);
    drawn_.fill(ground());
    drawing_ = true;
    render(&drawn_, QPoint(), QRegion(), QWidget::RenderFlags());
    drawing_ = false;
    return true;
}

void FrameBox::changeEvent(QEvent* e) {
    drawn_ = QImage();  // colours, font, style or the dimmed look
    QGroupBox::changeEvent(e);
}

void FrameBox::resizeEvent(QResizeEvent* e) {
    drawn_ = QImage();
    QGroupBox::resizeEvent(e);
}

void ItemNoteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QString note = index.data(ItemNoteRole).toString();
    if (note.isEmpty()) return;
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    QColor c = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    if (!selected) c.setAlpha(150);
    painter->setPen(c);
    const QRect r = option.rect.adjusted(option.rect.width() / 3, 0, -8, 0);
    painter->drawText(r, Qt::AlignVCenter | Qt::AlignRight,
                      option.fontMetrics.elidedText(note, Qt::ElideMiddle, r.width()));
    painter->restore();
}

QSize ItemNoteDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    const QString note = index.data(ItemNoteRole).toString();
    if (!note.isEmpty()) s.rwidth() += option.fontMetrics.horizontalAdvance(note) + 24;
    return s;
}

namespace {

// The number a spin box's text holds without its prefix and suffix, if it is one.
template <typename Box, typename Number>
bool TypedNumber(const Box* box, const QString& text, Number& number) {
    QString t = text;
    if (!box->prefix().isEmpty() && t.startsWith(box->prefix())) t.remove(0, box->prefix().size());
    if (!box->suffix().isEmpty() && t.endsWith(box->suffix())) t.chop(box->suffix().size());
    t = t.trimmed();
    if (t.isEmpty() || t.size() > 24) return false;
    bool ok = false;
    if constexpr (std::is_same_v<Number, qlonglong>) {
        const int base = box->displayIntegerBase();
        number = base == 10 ? box->locale().toLongLong(t, &ok) : t.toLongLong(&ok, base);
    } else {
        number = box->locale().toDouble(t, &ok);
    }
    return ok;
}

// A sign on its own: the start of a number, below the range perhaps, that the user is typing.
template <typename Box>
bool SignOnly(const Box* box, const QString& text) {
    QString t = text;
    if (!box->prefix().isEmpty() && t.startsWith(box->prefix())) t.remove(0, box->prefix().size());
    if (!box->suffix().isEmpty() && t.endsWith(box->suffix())) t.chop(box->suffix().size());
    t = t.trimmed();
    return t == "-" || t == "+";
}

}  // namespace

BoundSpinBox::BoundSpinBox(QWidget* parent) : QSpinBox(parent) {}

QValidator::State BoundSpinBox::validate(QString& text, int& pos) const {
    const QValidator::State state = QSpinBox::validate(text, pos);
    qlonglong n = 0;
    if (state == QValidator::Invalid && (TypedNumber(this, text, n) || SignOnly(this, text)))
        return QValidator::Intermediate;
    return state;
}

void BoundSpinBox::fixup(QString& text) const {
    qlonglong n = 0;
    if (TypedNumber(this, text, n) && (n < minimum() || n > maximum()))
        text = textFromValue(static_cast<int>(
            qBound(static_cast<qlonglong>(minimum()), n, static_cast<qlonglong>(maximum()))));
    else
        QSpinBox::fixup(text);
}

BoundDoubleSpinBox::BoundDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

QValidator::State BoundDoubleSpinBox::validate(QString& text, int& pos) const {
    const QValidator::State state = QDoubleSpinBox::validate(text, pos);
    double n = 0;
    if (state == QValidator::Invalid && (TypedNumber(this, text, n) || SignOnly(this, text)))
        return QValidator::Intermediate;
    return state;
}

void BoundDoubleSpinBox::fixup(QString& text) const {
    double n = 0;
    if (TypedNumber(this, text, n) && (n < minimum() || n > maximum()))
        text = textFromValue(qBound(minimum(), n, maximum()));
    else
        QDoubleSpinBox::fixup(text);
}

SwitchWidget::SwitchWidget(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

void SwitchWidget::setTexts(QString on, QString off) {
    onText_ = std::move(on);
    offText_ = std::move(off);
    updateGeometry();
    update();
}

QSize SwitchWidget::sizeHint() const {
    QFontMetrics fm(font());
    int w = qMax(fm.horizontalAdvance(onText_), fm.horizontalAdvance(offText_));
    return {38 + 6 + w, qMax(20, fm.height() + 4)};
}

void SwitchWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    int h = qMin(height() - 2, 20);
    QRectF track(1, (height() - h) / 2.0, 38, h);
    bool on = isChecked();
    QColor trackColor = on ? QColor(0x2E, 0x8B, 0x57) : QColor(0xB0, 0xB0, 0xB0);
    if (!isEnabled()) trackColor = trackColor.lighter(140);
    p.setPen(Qt::NoPen);
    p.setBrush(trackColor);
    p.drawRoundedRect(track, h / 2.0, h / 2.0);
    qreal k = h - 4;
    QRectF knob(on ? track.right() - k - 2 : track.left() + 2, track.top() + 2, k, k);
    p.setBrush(isEnabled() ? Qt::white : QColor(0xF0, 0xF0, 0xF0));
    p.drawEllipse(knob);
    p.setPen(isEnabled() ? palette().windowText().color() : palette().mid().color());
    p.drawText(QRectF(track.right() + 6, 0, width() - track.right() - 6, height()),
               Qt::AlignVCenter | Qt::AlignLeft, on ? onText_ : offText_);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        p.drawRoundedRect(track.adjusted(-1, -1, 1, 1), h / 2.0, h / 2.0);
    }
}

void KeyLineEdit::keyPressEvent(QKeyEvent* e) {
    if (beforeKey && !beforeKey(e)) return;
    QString before = text();
    int cursor = cursorPosition();
    QLineEdit::keyPressEvent(e);
    if (!afterKey || (text() == before && cursorPosition() == cursor)) {
        inKey = false;  // a key that changed nothing: the next change is not a key's
        return;
    }
    afterKey();
}

int UiKeyFromEvent(const QKeyEvent* e) {
    int code = 0;
    switch (e->key()) {
        case Qt::Key_Backspace:
            code = UiKeyBackspace;
            break;
        case Qt::Key_Delete:
            code = UiKeyDelete;
            break;
        case Qt::Key_Insert:
            code = UiKeyInsert;
            break;
        case Qt::Key_Left:
            code = UiKeyLeft;
            break;
        case Qt::Key_Right:
            code = UiKeyRight;
            break;
        case Qt::Key_Up:
            code = UiKeyUp;
            break;
        case Qt::Key_Down:
            code = UiKeyDown;
            break;
        case Qt::Key_Home:
            code = UiKeyHome;
            break;
        case Qt::Key_End:
            code = UiKeyEnd;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            code = UiKeyEnter;
            break;
        case Qt::Key_Escape:
            code = UiKeyEscape;
            break;
        case Qt::Key_Tab:
            code = UiKeyTab;
            break;
        default:
            if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12) {
                code = UiKeyF1 + 0x100 * (e->key() - Qt::Key_F1);
            } else if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z &&
                       (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                // With Ctrl or Alt the text is a control character; name the letter instead.
                code = 'A' + (e->key() - Qt::Key_A);
            } else if (!e->text().isEmpty() && e->text()[0].unicode() >= 0x20 &&
                       e->text()[0].unicode() < 0x100) {
                code = e->text()[0].unicode();
            }
    }
    if (code == 0) return 0;
    // Shift shows in a printable key's character, except with Ctrl or Alt, where the letter is
    // named in upper case: there it is a modifier of its own (Ctrl+S is not Ctrl+Shift+S).
    if (e->modifiers() & Qt::ShiftModifier &&
        ((code & UiKeyVirtualMask) || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))))
        code |= UiKeyModShift;
    if (e->modifiers() & Qt::ControlModifier) code |= UiKeyModCtrl;
    if (e->modifiers() & Qt::AltModifier) code |= UiKeyModAlt;
    return code;
}

PanelWidget::PanelWidget(int handle, bool child, QWidget* parent)
    : QFrame(parent), handle_(handle), child_(child) {
    setFocusPolicy(Qt::ClickFocus);
    if (child_) {
        setFrameShape(QFrame::StyledPanel);
        setAutoFillBackground(true);
    }
}

void PanelWidget::setTitle(const QString& title) {
    title_ = title;
    if (!child_) setWindowTitle(title);
    setAccessibleName(title);
    update();
}

void PanelWidget::keyPressEvent(QKeyEvent* e) {
    if (onKey) onKey(e);
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Escape closes the panel in front as its close box does: this one if it is a child
        // panel, or else the child panel in front in this window.
        if (child_) {
            e->accept();
            if (onClose) onClose();
            return;
        }
        const QObjectList& kids = children();  // in stacking order, the front one last
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            auto* panel = qobject_cast<PanelWidget*>(*it);
            if (panel && panel->isVisible()) {
                e->accept();
                if (panel->onClose) panel->onClose();
                return;
            }
        }
    }
    QFrame::keyPressEvent(e);
}

bool PanelWidget::focusNextPrevChild(bool next) {
    // A hidden panel has nothing to offer; the window it stands in moves the focus on.
    if (!isVisible()) {
        auto* under = qobject_cast<PanelWidget*>(parentWidget());
        return under ? under->focusNextPrevChild(next) : QFrame::focusNextPrevChild(next);
    }
    return onTab ? onTab(next) : QFrame::focusNextPrevChild(next);
}

void PanelWidget::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    if (onResize) onResize();
}

void PanelWidget::closeEvent(QCloseEvent* e) {
    // The panel decides: its callback gets the close event, and the window stays unless the
    // program hides or discards it.
    e->ignore();
    if (onClose) onClose();
}

QRect PanelWidget::closeBox() const {
    return QRect(width() - 22, 3, 18, 18);
}

void PanelWidget::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (!child_) return;
    QPainter p(this);
    QRect bar(1, 1, width() - 2, titleHeight() - 1);
    p.fillRect(bar, QColor(0x3A, 0x5A, 0x80));
    p.setPen(Qt::white);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(bar.adjusted(8, 0, -28, 0), Qt::AlignVCenter | Qt::AlignLeft, title_);
    QRect c = closeBox();
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(c.topLeft() + QPoint(5, 5), c.bottomRight() - QPoint(5, 5));
    p.drawLine(c.topRight() + QPoint(-5, 5), c.bottomLeft() + QPoint(5, -5));
}

void PanelWidget::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (child_ && closeBox().contains(at)) {
        if (onClose) onClose();
        return;
    }
    if (child_ && at.y() < titleHeight() && e->button() == Qt::LeftButton) {
        dragFrom_ = at;  // the title bar moves the panel
        raise();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    QFrame::mousePressEvent(e);
}

void PanelWidget::mouseMoveEvent(QMouseEvent* e) {
    if (dragFrom_.x() < 0 || !parentWidget()) {
        QFrame::mouseMoveEvent(e);
        return;
    }
    // Within the window: the title bar stays in it, at least 80 pixels of it in view.
    const QPoint to = mapToParent(e->position().toPoint()) - dragFrom_;
    const QSize room = parentWidget()->size();
    const int x = qBound(80 - width(), to.x(), room.width() - 80);
    const int y = qBound(0, to.y(), qMax(0, room.height() - titleHeight()));
    move(x, y);
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (dragFrom_.x() >= 0) {
        dragFrom_ = {-1, -1};
        unsetCursor();
        return;
    }
    QFrame::mouseReleaseEvent(e);
}
