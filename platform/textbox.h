// The widget behind text box controls (private to the platform layer).
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QTimer>
#include <deque>

// A text box that keeps its lines in a model and paints only what is visible, so that thousands
// of appended lines a second cost little: the widget repaints at most every 40 ms.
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
    int firstVisibleLine() const { return first_; }
    void setFirstVisibleLine(int first);
    QString allText() const;
    // Lines the owner keeps beyond the visible ones (< 0: no bound). The box only holds the
    // figure; whoever appends the lines trims them.
    int extraLines() const { return extraLines_; }
    void setExtraLines(int n) { extraLines_ = n; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

  private:
    void changed();
    void syncScrollBar();
    int lineAt(int y) const;
    void copySelection();
    std::deque<QString> lines_;
    int first_ = 0;
    int longest_ = 0;            // characters of the longest line held since the last reset
    int added_ = 0;              // lines inserted since the last repaint
    int selA_ = -1, selB_ = -1;  // selected whole lines, inclusive; -1 none
    int extraLines_ = -1;
    bool dirty_ = false;
    QTimer repaint_;
};
