#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include "textbox.h"

TextBoxWidget::TextBoxWidget(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    repaint_.setSingleShot(true);
    repaint_.setInterval(40);
    connect(&repaint_, &QTimer::timeout, this, [this] {
        // Lines coming faster than a screenful per repaint cannot be read as they pass: paint
        // less often then, which keeps a fast service stream cheap to show.
        repaint_.setInterval(added_ > visibleLines() ? 100 : 40);
        added_ = 0;
        dirty_ = false;
        syncScrollBar();
        viewport()->update();
    });
}

// Changes are painted in batches: many lines appended within one interval cost one repaint.
void TextBoxWidget::changed() {
    if (!isVisible()) {
        dirty_ = true;  // painted when shown
        return;
    }
    if (!dirty_ || !repaint_.isActive()) {
        dirty_ = true;
        repaint_.start();
    }
}

void TextBoxWidget::insertLine(int index, QString text) {
    ++added_;
    longest_ = qMax(longest_, static_cast<int>(text.size()));
    if (index < 0 || index >= lineCount()) {
        lines_.push_back(std::move(text));
    } else {
        lines_.insert(lines_.begin() + index, std::move(text));
    }
    changed();
}

void TextBoxWidget::deleteLine(int index) {
    if (index < 0 || index >= lineCount()) return;
    lines_.erase(lines_.begin() + index);
    if (selA_ >= 0) {
        selA_ = qMax(0, selA_ - (index <= selA_ ? 1 : 0));
        selB_ = selB_ - (index <= selB_ ? 1 : 0);
        if (selB_ < selA_) selA_ = selB_ = -1;
    }
    if (first_ > 0 && first_ >= lineCount()) first_ = qMax(0, lineCount() - 1);
    changed();
}

void TextBoxWidget::reset(const QString& text) {
    lines_.clear();
    first_ = 0;
    longest_ = 0;
    selA_ = selB_ = -1;
    if (!text.isEmpty()) {
        for (const QString& l : text.split('\n')) {
            longest_ = qMax(longest_, static_cast<int>(l.size()));
            lines_.push_back(l);
        }
    }
    changed();
}

int TextBoxWidget::visibleLines() const {
    // From the widget's own height, so the answer holds before the panel is first shown.
    int h = height() - 2 * frameWidth();
    if (horizontalScrollBar()->isVisible()) h -= horizontalScrollBar()->height();
    return qMax(1, h / qMax(1, fontMetrics().lineSpacing()));
}

void TextBoxWidget::setFirstVisibleLine(int first) {
    first = qBound(0, first, qMax(0, lineCount() - 1));
    if (first != first_) {
        first_ = first;
        changed();
    }
}

QString TextBoxWidget::allText() const {
    QString s;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) s += '\n';
        s += lines_[i];
    }
    return s;
}

void TextBoxWidget::syncScrollBar() {
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, qMax(0, lineCount() - visibleLines()));
    v->setPageStep(visibleLines());
    v->setValue(first_);
    // The widest line ever held sets the horizontal range, so the bar does not come and go as
    // lines scroll by; with the monospace log font the width follows from the length.
    QFontMetrics fm = fontMetrics();
    int charWidth = fm.horizontalAdvance(QLatin1Char('0'));
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, qMax(0, longest_ * charWidth + 8 - viewport()->width()));
    h->setPageStep(viewport()->width());
    h->setSingleStep(charWidth * 3);
}

void TextBoxWidget::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    QFontMetrics fm = fontMetrics();
    int lh = fm.lineSpacing();
    int x = 4 - horizontalScrollBar()->value();
    int y = 0;
    int last = qMin(lineCount(), first_ + visibleLines() + 1);
    for (int i = first_; i < last; ++i, y += lh) {
        bool selected = selA_ >= 0 && i >= selA_ && i <= selB_;
        if (selected) {
            p.fillRect(QRect(0, y, viewport()->width(), lh), palette().highlight());
            p.setPen(palette().highlightedText().color());
        } else {
            p.setPen(palette().text().color());
        }
        const QString& line = lines_[i];
        if (line.startsWith('\n')) {
            // A line that begins with a line break is set off from what went before by a rule
            // above it; its text follows the break.
            p.save();
            p.setPen(palette().color(QPalette::Midlight));
            p.drawLine(0, y, viewport()->width(), y);
            p.restore();
            p.drawText(x, y + fm.ascent(), line.mid(line.lastIndexOf('\n') + 1));
        } else {
            p.drawText(x, y + fm.ascent(), line);
        }
    }
}

void TextBoxWidget::showEvent(QShowEvent* e) {
    QAbstractScrollArea::showEvent(e);
    dirty_ = false;
    syncScrollBar();
    viewport()->update();
}

void TextBoxWidget::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    syncScrollBar();
}

void TextBoxWidget::scrollContentsBy(int, int) {
    first_ = verticalScrollBar()->value();
    viewport()->update();
}

int TextBoxWidget::lineAt(int y) const {
    return qBound(0, first_ + y / qMax(1, fontMetrics().lineSpacing()), qMax(0, lineCount() - 1));
}

void TextBoxWidget::mousePressEvent(QMouseEvent* e) {
    if (lineCount() == 0) return;
    int l = lineAt(static_cast<int>(e->position().y()));
    if (e->modifiers() & Qt::ShiftModifier && selA_ >= 0) {
        selB_ = qMax(l, selA_);
        selA_ = qMin(l, selA_);
    } else {
        selA_ = selB_ = l;
    }
    viewport()->update();
}

void TextBoxWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton) || selA_ < 0) return;
    int l = lineAt(static_cast<int>(e->position().y()));
    if (l < selA_) {
        selA_ = l;
    } else {
        selB_ = l;
    }
    viewport()->update();
}

void TextBoxWidget::copySelection() {
    QString s;
    if (selA_ < 0) {
        s = allText();
    } else {
        for (int i = selA_; i <= selB_ && i < lineCount(); ++i) {
            if (i > selA_) s += '\n';
            s += lines_[i];
        }
    }
    QApplication::clipboard()->setText(s);
}

void TextBoxWidget::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        if (lineCount() > 0) {
            selA_ = 0;
            selB_ = lineCount() - 1;
            viewport()->update();
        }
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void TextBoxWidget::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    menu.addAction(selA_ >= 0 ? tr("Copy selected lines") : tr("Copy all lines"), this,
                   [this] { copySelection(); });
    menu.addAction(tr("Select all"), this, [this] {
        if (lineCount() > 0) {
            selA_ = 0;
            selB_ = lineCount() - 1;
            viewport()->update();
        }
    });
    menu.exec(e->globalPos());
}
