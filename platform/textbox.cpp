// SPDX-License-Identifier: GPL-3.0-or-later
#include "textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>

namespace {

constexpr int kTextLeft = 10;          // the margin holds the mark bar
constexpr int kRepaintInterval = 100;  // ms: ten pictures a second is what the eye can follow
constexpr int kFastRepaintInterval = 200;

}  // namespace

TextBoxWidget::TextBoxWidget(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // long lines wrap
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // Single-shot, and started by changed() only when idle, so a steady stream of lines cannot
    // keep pushing the repaint back.
    repaint_.setSingleShot(true);
    repaint_.setInterval(kRepaintInterval);
    connect(&repaint_, &QTimer::timeout, this, [this] { paintNow(); });
}

// Changes are painted in batches: many lines appended within one interval cost one repaint.
// whole: something besides lines appended at the end changed.
void TextBoxWidget::changed(bool whole) {
    if (whole) wholeDirty_ = true;
    if (!isVisible()) {
        // appended_ keeps counting while the box is hidden, but a whole repaint takes precedence
        // over it in paintNow(), and showEvent() does that repaint.
        wholeDirty_ = true;  // painted when shown
        return;
    }
    if (!repaint_.isActive()) repaint_.start();
}

// Picks the cheapest update that covers what changed since the last picture, tried in order: the
// whole viewport, a scroll by the new rows, the whole viewport again, the note alone. With no flag
// set and no lines appended it repaints nothing, so the mouse, key and scroll handlers can call it
// directly without waiting for the timer, which then finds nothing left to do.
void TextBoxWidget::paintNow() {
    syncScrollBar();
    const int n = lineCount();
    const int rowsShown = visibleLines();
    const int lh = lineHeight();
    if (wholeDirty_) {
        viewport()->update();
    } else if (appended_ > 0 && following_) {
        // Scroll the picture by the rows that came and paint only those, when the view was
        // full before and stays full.
        int rows = 0;
        // Both counts stop once they pass rowsShown, so the cost stays within about a screenful of
        // lines however many were appended.
        for (int i = n - 1; i >= n - appended_ && rows <= rowsShown; --i) rows += rowsOf(i);
        int before = 0;
        for (int i = n - appended_ - 1; i >= 0 && before <= rowsShown; --i) before += rowsOf(i);
        // rowsShown is rounded down, so one row more than that was needed for the old picture to
        // be aligned to the bottom, which is what makes shifting it valid. With 20 rows shown, 3
        // new lines taking 4 rows and 21 or more rows before them, the picture moves up by 4 rows.
        if (rows < rowsShown && before > rowsShown) {
            viewport()->scroll(0, -rows * lh);
        } else {
            viewport()->update();
        }
    } else if (appended_ > 0 && n - appended_ <= top_ + rowsShown) {
        viewport()->update();  // the new lines are within the view
    } else if (noteDirty_) {
        viewport()->update(noteRect());
    }
    // Lines that come faster than a screenful a picture cannot be read as they pass: then five
    // pictures a second show that they move.
    repaint_.setInterval(appended_ > rowsShown ? kFastRepaintInterval : kRepaintInterval);
    appended_ = 0;
    wholeDirty_ = false;
    noteDirty_ = false;
}

// An index outside the present lines, negative ones included, means append. Only that path is
// cheap: an insertion further up shifts the stored indexes of view, selection, cursor and anchor,
// and repaints everything.
void TextBoxWidget::insertLine(int index, QString text) {
    if (index < 0 || index >= lineCount()) {
        lines_.push_back(std::move(text));
        ++appended_;
        if (held_) {
            ++sinceHeld_;
            noteDirty_ = true;
        }
        changed(false);
        return;
    }
    lines_.insert(lines_.begin() + index, std::move(text));
    // Keeps the same lines in view when one is put in above them. Inserted exactly at top_, the
    // new line becomes the first one shown.
    if (!following_ && index < top_) ++top_;
    if (selA_ >= 0 && index <= selB_) {
        if (index <= selA_) ++selA_;
        ++selB_;
    }
    // Without a cursor or anchor the value is -1, which is below any index that gets here, so it
    // stays -1.
    if (cursor_ >= index) ++cursor_;
    if (anchor_ >= index) ++anchor_;
    changed(true);
}

// Removes one line and moves the stored indexes so that they stay on the same lines; an index out
// of range is ignored. From here on n is the count after the removal.
void TextBoxWidget::deleteLine(int index) {
    if (index < 0 || index >= lineCount()) return;
    lines_.erase(lines_.begin() + index);
    const int n = lineCount();
    // The oldest line leaving a long log changes nothing on screen: the view that follows
    // shows the newest lines, a held view stays on the lines it shows.
    bool whole = !(index == 0 && n > 2 * visibleLines() && (following_ || top_ > 0));
    if (!following_ && index < top_) --top_;
    if (top_ >= n) top_ = qMax(0, n - 1);
    if (selA_ >= 0) {
        if (index < selA_) --selA_;
        if (index <= selB_) --selB_;
        if (selB_ < selA_) selA_ = selB_ = -1;
        whole = true;
    }
    // A cursor on the deleted line keeps its index and so lands on the line that followed, or on
    // the new last line if there was none. When the log becomes empty, 0 drops to -1, meaning no
    // cursor.
    if (cursor_ > index || cursor_ >= n) --cursor_;
    if (anchor_ > index || anchor_ >= n) --anchor_;
    // paintNow() reads lines from index n - appended_ on, which must not fall below zero when
    // lines are deleted faster than they are painted.
    if (appended_ > n) appended_ = n;
    changed(whole);
}

// Replaces the whole log and goes back to following, also out of a hold.
void TextBoxWidget::reset(const QString& text) {
    lines_.clear();
    top_ = 0;
    following_ = true;
    held_ = false;
    sinceHeld_ = 0;
    appended_ = 0;
    selA_ = selB_ = cursor_ = anchor_ = -1;
    // Splitting an empty string would give one empty line, so it is left out and the log has no
    // lines at all. A line break at the end of the text does give a last, empty line.
    if (!text.isEmpty())
        for (const QString& l : text.split('\n')) lines_.push_back(l);
    changed(true);
}

int TextBoxWidget::visibleLines() const {
    // From the widget's own height, so the answer holds before the panel is first shown.
    int h = height() - 2 * frameWidth();
    // Counts rows of text; a wrapped line takes several of them. At least 1, so that the page keys
    // move even in a box lower than one line.
    return qMax(1, h / lineHeight());
}

int TextBoxWidget::firstVisibleLine() const {
    return following_ ? qMax(0, lineCount() - visibleLines()) : top_;
}

void TextBoxWidget::setFirstVisibleLine(int first) {
    if (held_) return;  // the person is reading; the program's position waits
    const int n = lineCount();
    first = qBound(0, first, qMax(0, n - 1));
    // Exactly the end follows; further down shows the lines from there, as asked.
    if (first == qMax(0, n - visibleLines())) {
        if (following_) return;
        following_ = true;
    } else {
        // Asking again for the position already in force costs no repaint.
        if (!following_ && top_ == first) return;
        following_ = false;
        top_ = first;
    }
    changed(true);
}

QString TextBoxWidget::allText() const {
    QString s;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) s += '\n';
        s += lines_[i];
    }
    return s;
}

// Stops the view at a line on the person's behalf. Wherever held_ is set following_ is cleared,
// and follow() ends both states together, so a held view is not a following one; paintNow() relies
// on this when it scrolls without regard to the note.
void TextBoxWidget::holdAt(int first) {
    // Moving about within a hold keeps the count of new lines; only the start of a new hold sets
    // it to zero.
    if (!held_) {
        held_ = true;
        sinceHeld_ = 0;
    }
    following_ = false;
    top_ = qBound(0, first, qMax(0, lineCount() - 1));
    changed(true);
}

void TextBoxWidget::follow() {
    held_ = false;
    sinceHeld_ = 0;
    following_ = true;
    changed(true);
}

// Takes the two ends in either order and clamps them to the log. A negative a clears the
// selection, which moveCursorTo() uses for a key without Shift.
void TextBoxWidget::selectLines(int a, int b) {
    const int n = lineCount();
    if (n == 0 || a < 0) {
        selA_ = selB_ = -1;
    } else {
        selA_ = qBound(0, qMin(a, b), n - 1);
        selB_ = qBound(0, qMax(a, b), n - 1);
    }
    changed(true);
}

// With nothing selected this is the whole log, so Copy works without selecting first. The lines
// are taken as stored, with any leading line breaks that shown() strips.
QString TextBoxWidget::selectedText() const {
    if (selA_ < 0) return allText();
    QString s;
    for (int i = selA_; i <= selB_ && i < lineCount(); ++i) {
        if (i > selA_) s += '\n';
        s += lines_[static_cast<size_t>(i)];
    }
    return s;
}

// QSaveFile writes to a temporary file and puts it in place of the target only at commit(), so a
// failed save leaves an existing file as it was.
bool TextBoxWidget::saveTo(const QString& path) const {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    for (const QString& l : lines_) {
        f.write(l.toUtf8());
        f.write("\n");
    }
    // commit() also fails if an earlier write did, which is why the results of the writes above
    // are not looked at.
    return f.commit();
}

void TextBoxWidget::saveAsked() {
    QString name = window()->windowTitle();
    // Leaves only characters that suit a file name: a title "Port 3: log" becomes "Port3log". A
    // title with none of them left falls back to "log".
    name.replace(QRegularExpression("[^A-Za-z0-9_-]"), "");
    if (name.isEmpty()) name = "log";
    name += QDateTime::currentDateTime().toString("-yyyyMMdd-HHmmss") + ".txt";
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save log"), QDir::home().filePath(name), tr("Text files (*.txt);;All files (*)"));
    if (path.isEmpty()) return;
    if (!saveTo(path))
        QMessageBox::warning(this, tr("Save log"), tr("%1 cannot be written.").arg(path));
}

// The line without its leading line breaks. Wrapping, marks, search and drawing all work on this
// text, so the start and length in a Row count from here and not from the stored line;
// paintEvent() looks at the stored line only to see whether a rule is due.
QString TextBoxWidget::shown(int line) const {
    const QString& l = lines_[static_cast<size_t>(line)];
    int i = 0;
    while (i < l.size() && l[i] == '\n') ++i;
    return i ? l.mid(i) : l;
}

// Searches from the line next to from, wraps round the end of the log and looks at from itself
// last, so a single hit is found again. Returns the line, or -1 when nothing matches or there is
// nothing to look for.
int TextBoxWidget::find(const QString& text, int from, bool backwards) {
    const int n = lineCount();
    if (n == 0) return -1;
    QString compact = text;
    compact.remove(' ');
    static const QRegularExpression hexPairs("^([0-9A-Fa-f]{2})+$");
    // An even number of hex digits, blanks aside, is taken as bytes and rewritten the way the log
    // shows them: "02 0311" becomes "02 03 11". A word such as "face" therefore looks for the
    // bytes FA CE.
    const bool bytes = hexPairs.match(compact).hasMatch();
    QString needle;
    if (bytes) {
        for (int i = 0; i < compact.size(); i += 2) {
            if (i) needle += ' ';
            needle += compact.mid(i, 2).toUpper();
        }
    } else {
        needle = text.trimmed();
        if (needle.isEmpty()) return -1;
    }
    for (int step = 1; step <= n; ++step) {
        // The remainder of a negative number is negative in C++, so n is added before the second
        // one. With 10 lines and from 0, one step back gives -1, then 9, the newest line.
        const int i = ((backwards ? from - step : from + step) % n + n) % n;
        const QString s = shown(i);
        bool hit = false;
        if (bytes) {
            // Only in the bytes, and only at a byte: after the line's "| ", in steps of three.
            auto start = s.indexOf(QLatin1String("| "));
            // In a line without "| " the steps of three are counted from its first character.
            start = start < 0 ? 0 : start + 2;
            for (auto at = s.indexOf(needle, start); at >= 0 && !hit;
                 at = s.indexOf(needle, at + 1))
                hit = (at - start) % 3 == 0;
        } else {
            hit = s.contains(needle, Qt::CaseInsensitive);
        }
        if (hit) {
            // The cursor goes to the hit so that the next Enter in the find field carries on from
            // there.
            cursor_ = anchor_ = i;
            selectLines(i, i);
            showLine(i);
            return i;
        }
    }
    return -1;
}

// Makes the field and its note at first use and keeps them as children of the box. Each call
// places them anew in the upper right corner, which is why resizeEvent() calls it too.
void TextBoxWidget::openFind() {
    if (!findField_) {
        findField_ = new QLineEdit(this);
        findField_->setPlaceholderText(tr("Find bytes (02 03 11) or text"));
        findField_->setToolTip(
            tr("Enter: the next older line that holds it; Shift+Enter: the "
               "next newer; Escape closes"));
        findField_->setAccessibleName(tr("Find in log"));
        // While the field has the focus the keys go to it and not to the box, so Escape and Enter
        // have to be caught in eventFilter().
        findField_->installEventFilter(this);
        findNote_ = new QLabel(tr("not found"), this);
        findNote_->setAutoFillBackground(true);
        QPalette pal = findNote_->palette();
        pal.setColor(QPalette::Window, QColor(0xC0, 0x20, 0x20));
        pal.setColor(QPalette::WindowText, Qt::white);
        findNote_->setPalette(pal);
        findNote_->hide();
    }
    const QRect v = viewport()->geometry();
    const int w = qMin(300, v.width() - 8);
    findField_->setGeometry(v.right() - w - 4, v.top() + 4, w, findField_->sizeHint().height());
    // The note is placed by its own width to the left of the field, so its size has to be settled
    // first.
    findNote_->adjustSize();
    findNote_->move(findField_->x() - findNote_->width() - 4, findField_->y() + 3);
    findField_->show();
    findField_->raise();
    findField_->setFocus(Qt::ShortcutFocusReason);
    findField_->selectAll();
}

bool TextBoxWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == findField_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Escape) {
            findField_->hide();
            findNote_->hide();
            setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const bool newer = k->modifiers() & Qt::ShiftModifier;
            // Without a cursor the search starts one past the last line, so that the first step
            // back looks at the newest one.
            const int from = cursor_ >= 0 ? cursor_ : lineCount();
            const bool found = find(findField_->text(), from, !newer) >= 0;
            findNote_->setVisible(!found);
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

// Gives the index of the first mark the text begins with, or -1. The order of marks_ decides when
// several fit, and an empty mark is skipped because every text begins with it.
int TextBoxWidget::markOf(const QString& s) const {
    for (int i = 0; i < marks_.size(); ++i)
        if (!marks_[i].isEmpty() && s.startsWith(marks_[i])) return i;
    return -1;
}

QColor TextBoxWidget::markColor(int mark) const {
    // Blue and green, dark on a light background, light on a dark one.
    const bool dark = palette().color(QPalette::Base).lightness() < 128;
    if (mark == 0) return dark ? QColor(0x8A, 0xB4, 0xF8) : QColor(0x1A, 0x4F, 0x9C);
    return dark ? QColor(0x81, 0xC9, 0x95) : QColor(0x1E, 0x6B, 0x2E);
}

qreal TextBoxWidget::charWidth() const {
    // Measured over many characters (a single one's advance is rounded), once for each font.
    if (charWidthFont_ != font() || charWidth_ <= 0) {
        charWidthFont_ = font();
        // Over a long row rounding would add up: at 8.4 pixels a character, column 100 is at 840
        // and not at 800. The lower limit of 1 keeps charsPerRow() from dividing by zero.
        charWidth_ = qMax<qreal>(1, QFontMetricsF(font()).horizontalAdvance(QString(64, '0')) / 64);
    }
    return charWidth_;
}

// Every appended line asks for it several times (the rows shown, the scroll position), and
// measuring the font each time costs more than the rest of appending a line.
int TextBoxWidget::lineHeight() const {
    // Zero stands for not measured yet; changeEvent() sets it back to that when the font changes.
    if (lineHeight_ <= 0) lineHeight_ = qMax(1, fontMetrics().lineSpacing());
    return lineHeight_;
}

void TextBoxWidget::changeEvent(QEvent* event) {
    // Only the line height needs this: charWidth() and drawRowText() compare the font they
    // measured with the present one themselves.
    if (event->type() == QEvent::FontChange) lineHeight_ = 0;
    QAbstractScrollArea::changeEvent(event);
}

int TextBoxWidget::charsPerRow() const {
    // At 8 pixels a character, a viewport of 814 gives (814 - 10 - 4) / 8 = 100. The minimum of 16
    // leaves rowsOfLine() room for text beside its indent, however narrow the box.
    return qMax(16, static_cast<int>((viewport()->width() - kTextLeft - 4) / charWidth()));
}

// Appends the rows one line is broken into, without their y, which visibleRows() fills in. An
// empty line still gives one row, of length 0, so it takes up space on screen.
void TextBoxWidget::rowsOfLine(int line, std::vector<Row>& out) const {
    const QString s = shown(line);
    const int cpr = charsPerRow();
    if (s.size() <= cpr) {
        out.push_back({line, 0, static_cast<int>(s.size())});
        return;
    }
    // Continuation rows start under the text after the first "| " (the bytes of a log line).
    int indent = static_cast<int>(s.indexOf(QLatin1String("| ")));
    // The indent may take at most half a row. At 80 characters a row, "| " at 12 gives an indent
    // of 14 and 66 characters for each further row; at 45 it would give 47, so further rows start
    // at the left edge.
    indent = indent >= 0 && indent + 2 <= cpr / 2 ? indent + 2 : 0;
    int start = 0;
    bool first = true;
    while (start < s.size()) {
        const int room = first ? cpr : cpr - indent;
        int len = static_cast<int>(s.size()) - start;
        if (len > room) {
            // Break after the last blank that fits, so a byte is never cut in two.
            const int blank = static_cast<int>(s.lastIndexOf(' ', start + room - 1));
            // A blank in the first half of the row, or none at all, is passed over and the row is
            // filled instead. With room for 80, a blank at 77 gives a row of 78 and one at 20
            // gives a full 80. The length is above zero either way, so the loop ends.
            len = blank >= start + room / 2 ? blank - start + 1 : room;
        }
        out.push_back({line, start, len, first ? 0 : indent});
        start += len;
        first = false;
    }
}

int TextBoxWidget::rowsOf(int line) const {
    // The same test as in rowsOfLine(), made first so that a line that fits needs no list of rows.
    // The two have to agree, or paintNow() would scroll by the wrong distance.
    if (shown(line).size() <= charsPerRow()) return 1;
    std::vector<Row> rows;
    rowsOfLine(line, rows);
    return static_cast<int>(rows.size());
}

// Lays out the rows on screen, top to bottom, each with its y in the viewport. Painting, hit
// testing and cursor movement all use this one layout, so a click lands on the line that was drawn
// there.
std::vector<TextBoxWidget::Row> TextBoxWidget::visibleRows() const {
    std::vector<Row> rows;
    const int n = lineCount();
    const int lh = lineHeight();
    const int h = viewport()->height();
    // One more than fits whole, to cover the row that is cut at the edge.
    const int need = h / lh + 1;
    if (following_ && n > 0) {
        // From the newest line upwards, the last row at the bottom.
        std::vector<Row> lineRows;
        for (int i = n - 1; i >= 0 && static_cast<int>(rows.size()) < need; --i) {
            lineRows.clear();
            rowsOfLine(i, lineRows);
            rows.insert(rows.begin(), lineRows.begin(), lineRows.end());
        }
        if (static_cast<int>(rows.size()) * lh >= h) {
            // The first y is zero or negative: with a height of 310 and rows of 20, 16 rows start
            // at -10, so the top one is cut and the last ends exactly at the bottom.
            int y = h - static_cast<int>(rows.size()) * lh;
            for (Row& r : rows) {
                r.y = y;
                y += lh;
            }
            return rows;
        }
        rows.clear();  // fewer than a screenful: from the top
    }
    int y = 0;
    for (int i = following_ ? 0 : top_; i < n && y < h; ++i) {
        const size_t from = rows.size();
        rowsOfLine(i, rows);
        for (size_t k = from; k < rows.size(); ++k, y += lh) rows[k].y = y;
    }
    return rows;
}

// The strip at the bottom that holds the note. Painting, the partial repaint and the click that
// ends a hold share it, so they cover the same area.
QRect TextBoxWidget::noteRect() const {
    const int lh = lineHeight();
    return QRect(0, viewport()->height() - lh - 8, viewport()->width(), lh + 8);
}

void TextBoxWidget::syncScrollBar() {
    QScrollBar* v = verticalScrollBar();
    // Setting the range or the value makes the bar call scrollContentsBy(). Without this flag the
    // program's own moves would be taken for the person's and would start or end a hold.
    syncing_ = true;
    v->setRange(0, qMax(0, lineCount() - visibleLines()));
    v->setPageStep(visibleLines());
    v->setValue(following_ ? v->maximum() : top_);
    syncing_ = false;
}

// Log text is plain ASCII in a fixed-pitch font: its glyphs are set one per character cell,
// without shaping the text again at every repaint (which is most of what painting a log costs).
// Other text, or a font of varying widths, is drawn as usual.
void TextBoxWidget::drawRowText(QPainter& p, QPointF at, QStringView text) {
    if (!glyphsReady_ || glyphFont_ != font()) {
        glyphsReady_ = true;
        glyphFont_ = font();
        raw_ = QRawFont::fromFont(glyphFont_);
        glyphs_.fill(0);
        fixedPitch_ = raw_.isValid() && QFontInfo(glyphFont_).fixedPitch();
        if (fixedPitch_) {
            QString ascii;
            for (int c = 0x20; c < 0x7F; ++c) ascii += QChar(c);
            const QList<quint32> idx = raw_.glyphIndexesForString(ascii);
            for (int c = 0x20; c < 0x7F && c - 0x20 < idx.size(); ++c) glyphs_[c] = idx[c - 0x20];
            // Index 0 is the font's glyph for a missing character. If any printable ASCII
            // character lacks its own, all text goes through drawText() instead.
            fixedPitch_ = !idx.contains(0);
        }
    }
    bool plain = fixedPitch_;
    // This also keeps the lookups in glyphs_ below within the range that was filled, 0x20 to 0x7E.
    for (QChar ch : text) plain = plain && ch.unicode() >= 0x20 && ch.unicode() < 0x7F;
    if (!plain) {
        p.drawText(at, text.toString());
        return;
    }
    const qreal cw = charWidth();
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A blank draws nothing. Skipping it leaves a gap because positions come from the index in
        // the text: at 8.4 pixels a cell, character 10 is at 84 whatever precedes it.
        if (text[i] == ' ') continue;
        indexes.append(glyphs_[text[i].unicode()]);
        positions.append(QPointF(static_cast<qreal>(i) * cw, 0));
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    p.drawGlyphRun(at, run);
}

// Paints each row from back to front: selection, mark bar, rule, text, cursor frame. The note
// comes after all rows because it lies over the lowest ones.
void TextBoxWidget::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QFontMetrics fm = fontMetrics();
    const int lh = fm.lineSpacing();
    const qreal cw = charWidth();
    const QRect area = e->rect();
    const int w = viewport()->width();
    for (const Row& r : visibleRows()) {
        // After a scroll in paintNow() the area is little more than the strip of new rows, so the
        // others are skipped here before any text is drawn.
        if (r.y + lh <= area.top() || r.y >= area.bottom() + 1) continue;
        const QString& line = lines_[static_cast<size_t>(r.line)];
        const QString s = shown(r.line);
        const int mark = markOf(s);
        const bool selected = selA_ >= 0 && r.line >= selA_ && r.line <= selB_;
        if (selected) p.fillRect(QRect(0, r.y, w, lh), palette().highlight());
        if (mark >= 0) p.fillRect(QRect(1, r.y, 4, lh), markColor(mark));
        // Only the first row of a wrapped line gets the rule.
        if (r.start == 0 && line.startsWith('\n')) {
            // A line that begins with a line break is set off from what went before by a rule
            // above it.
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(kTextLeft, r.y, w, r.y);
        }
        p.setPen(selected    ? palette().highlightedText().color()
                 : mark >= 0 ? markColor(mark)
                             : palette().text().color());
        drawRowText(p, QPointF(kTextLeft + r.indent * cw, r.y + fm.ascent()),
                    QStringView(s).mid(r.start, r.length));
        if (r.line == cursor_ && hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            p.drawRect(QRect(0, r.y, w - 1, lh - 1));
        }
    }
    if (held_) {
        const QRect note = noteRect();
        p.fillRect(note, QColor(0xE0, 0xA0, 0x00));
        p.setPen(Qt::black);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        const QString text =
            sinceHeld_ == 1 ? tr("Held: 1 new line below. Ctrl+End or a click here follows again")
                            : tr("Held: %1 new lines below. Ctrl+End or a click here follows again")
                                  .arg(sinceHeld_);
        p.drawText(note.adjusted(kTextLeft, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
}

void TextBoxWidget::showEvent(QShowEvent* e) {
    QAbstractScrollArea::showEvent(e);
    // While hidden, changes were only noted and no timer was started, so the picture is brought up
    // to date at once.
    wholeDirty_ = true;
    paintNow();
}

void TextBoxWidget::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // A new height changes how many lines fit, and with it the range and page step of the bar.
    syncScrollBar();
    if (findField_ && findField_->isVisible()) openFind();
}

// Does not call the base class: the bar counts lines and not pixels, so the view is set through
// follow() or holdAt() and painted from there.
void TextBoxWidget::scrollContentsBy(int, int) {
    if (syncing_) return;
    // The person moved the scroll bar or the wheel: at the end the view follows, elsewhere it
    // holds.
    QScrollBar* v = verticalScrollBar();
    if (v->value() >= v->maximum()) {
        follow();
    } else {
        holdAt(v->value());
    }
    paintNow();
}

// The line at a height in the viewport. Above the first row it gives that row's line, below the
// last row the last one shown, and -1 for an empty log.
int TextBoxWidget::lineAt(int y) const {
    int line = lineCount() - 1;
    const int lh = lineHeight();
    for (const Row& r : visibleRows()) {
        if (y < r.y + lh) return r.line;
        line = r.line;
    }
    return line;
}

// Brings a line into view with as little movement as it can. The last line makes the view follow;
// any other holds it, even one already in view, so that new lines do not push it away.
void TextBoxWidget::showLine(int line) {
    const int n = lineCount();
    if (n == 0) return;
    if (line >= n - 1) {
        follow();
        return;
    }
    const std::vector<Row> rows = visibleRows();
    const int lh = lineHeight();
    int first = rows.empty() ? 0 : rows.front().line;
    // A first row cut at the top does not count as in view, and neither does a last one cut at the
    // bottom, so a line that shows only in part is moved in whole.
    if (!rows.empty() && rows.front().y < 0 && rows.size() > 1) first = rows[1].line;
    int last = first;
    for (const Row& r : rows)
        if (r.y + lh <= viewport()->height()) last = r.line;
    if (line < first) {
        first = line;
    } else if (line > last) {
        first = qMax(0, line - visibleLines() + 1);
    }
    holdAt(first);
}

void TextBoxWidget::moveCursorTo(int line, bool extend) {
    const int n = lineCount();
    if (n == 0) return;
    line = qBound(0, line, n - 1);
    // Has to come before the cursor moves: the selection starts at the line the cursor is leaving.
    if (extend && anchor_ < 0) anchor_ = cursor_ >= 0 ? cursor_ : line;
    if (!extend) anchor_ = line;
    cursor_ = line;
    // Shift with a key selects from where it started, as in a text view; a key alone moves.
    selectLines(extend ? anchor_ : -1, line);
    showLine(line);
}

void TextBoxWidget::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    // Tested first, because the note covers rows that would otherwise take the click.
    if (held_ && noteRect().contains(at)) {
        follow();
        return;
    }
    if (lineCount() == 0) return;
    // Found before holdAt() below, which changes the layout that the pointer's height refers to.
    const int l = lineAt(at.y());
    // A click holds the view, so the line clicked does not scroll away under the pointer.
    const std::vector<Row> rows = visibleRows();
    // A click on the last line does not hold, so the view goes on following. Otherwise the hold
    // starts at the first row that shows whole.
    if (following_ && !rows.empty() && l < lineCount() - 1)
        holdAt(rows.front().y < 0 && rows.size() > 1 ? rows[1].line : rows.front().line);
    const bool extend = (e->modifiers() & Qt::ShiftModifier) && anchor_ >= 0;
    if (!extend) anchor_ = l;
    cursor_ = l;
    selectLines(anchor_, l);
    paintNow();
}

void TextBoxWidget::mouseMoveEvent(QMouseEvent* e) {
    // The anchor stays where the button went down, so dragging back past it selects in the other
    // direction.
    if (!(e->buttons() & Qt::LeftButton) || anchor_ < 0) return;
    cursor_ = lineAt(static_cast<int>(e->position().y()));
    selectLines(anchor_, cursor_);
    paintNow();
}

void TextBoxWidget::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(selectedText());
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        if (lineCount() > 0) selectLines(0, lineCount() - 1);
        return;
    }
    if (e->matches(QKeySequence::Find)) {
        openFind();
        return;
    }
    const int n = lineCount();
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    int from = cursor_;
    // Without a cursor the keys start just outside the view, so the first Up lands on the last
    // line shown and the first Down on the first one.
    if (from < 0) {
        const std::vector<Row> rows = visibleRows();
        from = rows.empty()                                             ? 0
               : (e->key() == Qt::Key_Up || e->key() == Qt::Key_PageUp) ? rows.back().line + 1
                                                                        : rows.front().line - 1;
    }
    switch (e->key()) {
        case Qt::Key_Up:
            moveCursorTo(from - 1, shift);
            break;
        case Qt::Key_Down:
            moveCursorTo(from + 1, shift);
            break;
        case Qt::Key_PageUp:
            moveCursorTo(from - visibleLines(), shift);
            break;
        case Qt::Key_PageDown:
            moveCursorTo(from + visibleLines(), shift);
            break;
        case Qt::Key_Home:
            // Ctrl+Home: the first line; Home: the start of the line the cursor is on, which
            // a box without sideways scrolling shows already.
            moveCursorTo(ctrl ? 0 : qMax(0, cursor_), shift);
            break;
        case Qt::Key_End:
            moveCursorTo(ctrl ? n - 1 : qMax(0, cursor_ < 0 ? n - 1 : cursor_), shift);
            // moveCursorTo() returns early on an empty log, so a hold is ended here in that case
            // too.
            if (ctrl) follow();
            break;
        default:
            QAbstractScrollArea::keyPressEvent(e);
            return;
    }
    if (n > 0) paintNow();
}

void TextBoxWidget::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    // The label tells what selectedText() will return. Lines can still arrive while the menu is
    // open, and the text is fetched only when the entry is chosen.
    menu.addAction(selA_ >= 0 ? tr("Copy selected lines") : tr("Copy all lines"),
                   QKeySequence::Copy, this,
                   [this] { QApplication::clipboard()->setText(selectedText()); });
    menu.addAction(tr("Select all"), QKeySequence::SelectAll, this, [this] {
        if (lineCount() > 0) selectLines(0, lineCount() - 1);
    });
    menu.addAction(tr("Find..."), QKeySequence::Find, this, [this] { openFind(); });
    menu.addAction(tr("Save log as..."), this, [this] { saveAsked(); });
    if (held_)
        menu.addAction(tr("Follow new lines"), QKeySequence(Qt::CTRL | Qt::Key_End), this,
                       [this] { follow(); });
    menu.exec(e->globalPos());
}
