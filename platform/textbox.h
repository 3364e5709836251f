// SPDX-License-Identifier: GPL-3.0-or-later
// The widget behind text box controls (private to the platform layer).
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <deque>

class QLabel;
class QPainter;
class QLineEdit;

// A text box that keeps its lines in a model and paints only what is visible, so that thousands
// of appended lines a second cost little. Changes are painted in batches, at most ten times a
// second (five while more than a screenful comes each time), and only what changed: lines appended
// at the bottom scroll the picture up and paint the new rows; while the person holds the view, only
// the note that counts the new lines.
//
// Long lines wrap at the width of the box, their continuation rows set in under the text that
// follows the first "| " of the line (the bytes of a log line), so nothing needs scrolling
// sideways. While the view follows, the newest line stands at the bottom. Scrolling up (wheel,
// scroll bar, keys) holds the view where it is, whatever the program appends; scrolling back to
// the end, Ctrl+End or a click on the note follows again.
class TextBoxWidget : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit TextBoxWidget(QWidget* parent = nullptr);
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const QString& line(int i) const { return lines_[static_cast<size_t>(i)]; }
    void insertLine(int index, QString text);  // index -1 or lineCount(): append
    void deleteLine(int index);
    void reset(const QString& text);
    int visibleLines() const;
    int firstVisibleLine() const;
    // The program's scroll position. While the person holds the view it is not applied: what
    // they are reading stays.
    void setFirstVisibleLine(int first);
    QString allText() const;
    // Lines the owner keeps beyond the visible ones (< 0: no bound). The box only holds the
    // figure; whoever appends the lines trims them.
    int extraLines() const { return extraLines_; }
    void setExtraLines(int n) { extraLines_ = n; }
    // Lines that begin with marks[i] (after leading line breaks) are set apart: tint i and a
    // bar in the margin (two tints, readable on light and dark backgrounds).
    void setMarks(QStringList marks) { marks_ = std::move(marks); }

    // What the person does, also for tests.
    bool held() const { return held_; }
    int linesSinceHeld() const { return sinceHeld_; }
    void holdAt(int first);  // the person scrolled to first: the view stays there
    void follow();           // back to the newest line
    int selectionStart() const { return selA_; }
    int selectionEnd() const { return selB_; }
    int cursorLine() const { return cursor_; }
    void selectLines(int a, int b);
    QString selectedText() const;  // the selected lines, or all lines without a selection
    // Writes every line, each ended by a line break, as the box holds them (a line that begins
    // with a break gives an empty line before it). False when the file cannot be written.
    bool saveTo(const QString& path) const;
    // Finds text from the line after from (backwards: before), wrapping round; a text of hex
    // byte pairs (with or without blanks) finds that byte sequence in the bytes of a line.
    // Selects and shows the line found and returns its index, -1 when none holds it.
    int find(const QString& text, int from, bool backwards = false);
    void openFind();                     // Ctrl+F: the find field over the top of the box
    void paintPending() { paintNow(); }  // what the next repaint would do, now
    void saveAsked();                    // asks for a file name, then saves

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct Row {
        int line, start, length;  // the characters of one line shown on one row
        int indent = 0;           // characters set in (continuation rows)
        int y = 0;                // top of the row in the viewport
    };
    void changed(bool whole = true);
    void paintNow();
    void syncScrollBar();
    qreal charWidth() const;
    int lineHeight() const;  // the font's line spacing, at least 1
    void drawRowText(QPainter& p, QPointF at, QStringView text);
    int charsPerRow() const;
    int rowsOf(int line) const;
    void rowsOfLine(int line, std::vector<Row>& out) const;
    std::vector<Row> visibleRows() const;
    int lineAt(int y) const;
    QRect noteRect() const;
    void showLine(int line);
    void moveCursorTo(int line, bool extend);
    QString shown(int line) const;  // the text shown: without leading line breaks
    int markOf(const QString& shownText) const;
    QColor markColor(int mark) const;
    std::deque<QString> lines_;
    int top_ = 0;              // first line shown while not following
    bool following_ = true;    // the newest line at the bottom
    bool held_ = false;        // the person holds the view
    int sinceHeld_ = 0;        // lines appended since then
    int appended_ = 0;         // lines appended since the last paint
    bool wholeDirty_ = false;  // something besides appended lines changed since the last paint
    bool noteDirty_ = false;
    bool syncing_ = false;       // the scroll bar is being set by the box itself
    int selA_ = -1, selB_ = -1;  // selected whole lines, inclusive; -1 none
    int cursor_ = -1;            // the line the keys move from
    int anchor_ = -1;            // the other end of a selection the keys extend
    int extraLines_ = -1;
    QStringList marks_;
    QTimer repaint_;
    QFont glyphFont_;  // the font the glyph table below is for
    QRawFont raw_;
    std::array<quint32, 128> glyphs_{};  // glyph of each printable ASCII character
    bool fixedPitch_ = false;
    bool glyphsReady_ = false;
    mutable QFont charWidthFont_;
    mutable qreal charWidth_ = 0;
    mutable int lineHeight_ = 0;  // 0: to be measured (again, after a change of font)
    QLineEdit* findField_ = nullptr;
    QLabel* findNote_ = nullptr;
};
