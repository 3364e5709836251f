// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets behind the control kinds that Qt has no ready-made form of (private to the
// platform layer).
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QSpinBox>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>

// A round lamp with an on and an off colour; clickable when not an indicator.
class LedWidget : public QAbstractButton {
    Q_OBJECT
  public:
    explicit LedWidget(QWidget* parent = nullptr);
    void setColors(QColor on, QColor off);
    QColor onColor() const { return on_; }
    QColor offColor() const { return off_; }
    QSize sizeHint() const override { return {20, 20}; }
    // Drawn pale, as a value that is no longer current; clicks still work.
    void setFaded(bool faded);
    bool faded() const { return faded_; }
    // A cell of a grid: an arrow key moves the focus to the neighbouring cell (the handler
    // returns false when there is none that way, and the key goes on as usual).
    std::function<bool(int key)> onArrow;

  protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QColor on_{0x00, 0xC0, 0x00};
    QColor off_{0x30, 0x50, 0x30};
    bool faded_ = false;
};

// An on/off switch: a sliding knob with the on and off texts.
class SwitchWidget : public QAbstractButton {
    Q_OBJECT
  public:
    explicit SwitchWidget(QWidget* parent = nullptr);
    void setTexts(QString on, QString off);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QString onText_ = "On";
    QString offText_ = "Off";
};

// A numeric indicator: shows a number the program sets, nothing to edit. Cheaper to repaint
// than a read-only spin box, which matters for the live displays that change several times a
// second. Its size comes from where the panel puts it, never from the number it shows, so a new
// number costs no layout; a value that shows the same text costs nothing at all, and another
// repaints this display alone, its text laid out once when it changes.
class NumericDisplay : public QWidget {
    Q_OBJECT
  public:
    explicit NumericDisplay(QWidget* parent = nullptr);
    double value() const { return value_; }
    void setValue(double v);  // kept within the range; whole numbers unless decimals > 0
    double minimum() const { return min_; }
    double maximum() const { return max_; }
    void setMinimum(double v);
    void setMaximum(double v);
    int decimals() const { return decimals_; }
    void setDecimals(int d);
    void setHex(bool hex);
    void setWhole(bool whole) { whole_ = whole; }
    bool whole() const { return whole_; }
    QString text() const { return text_; }  // the number as shown
    // The number drawn pale, as a value that is no longer current.
    void setFaded(bool faded);
    bool faded() const { return faded_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;

  private:
    void showValue();
    void learnGlyphs();
    double value_ = 0, min_ = -2147483647.0, max_ = 2147483647.0;
    int decimals_ = 0;
    bool hex_ = false;
    bool whole_ = true;
    bool faded_ = false;
    QString text_;
    // A number is drawn from the glyphs of its characters, placed side by side, without laying
    // out text: learnt once for the font (glyph 0: a character it cannot be drawn from).
    static constexpr int kGlyphChars = 128;
    QRawFont raw_;
    quint32 glyphOf_[kGlyphChars] = {};
    qreal advanceOf_[kGlyphChars] = {};
    qreal ascent_ = 0, lineHeight_ = 0;
    QGlyphRun run_;  // text_ as glyphs; empty when it needs the full layout below
    qreal runWidth_ = 0;
    QStaticText shown_;  // text_ laid out in the widget's font, when run_ is empty
};

// A ring a person chooses in. Its type-ahead takes the characters a key types; a key with Ctrl,
// Alt or Meta held types none, so the ring leaves it to its panel (the panel's own keys work
// whichever control has the focus), except the keys that open, close and move the ring.
class RingBox : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A ring shown as an indicator: its items and selection as a ring has them, painted as a plain
// framed text that covers its background, so a change repaints only itself. The few texts a
// ring shows are laid out once each.
class RingDisplay : public QComboBox {
    Q_OBJECT
  public:
    explicit RingDisplay(QWidget* parent = nullptr);
    void setFaded(bool faded);
    bool faded() const { return faded_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;

  private:
    bool faded_ = false;
    QHash<QString, QStaticText> shown_;  // the item texts drawn so far, laid out
};

// A frame's titled box, drawn once into a picture and then copied: a value that changes on a
// control inside the frame repaints the part of the box behind it, and laying out the title
// again for each of those would cost more than the control's own drawing.
class FrameBox : public QGroupBox {
    Q_OBJECT
  public:
    FrameBox(const QString& title, QWidget* parent);
    void setBoxTitle(const QString& title);

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QColor ground() const;
    QImage drawn_;               // the box as the style draws it; null when it must be drawn again
    bool drawing_ = false;       // making the picture: the style draws
    bool redrawPosted_ = false;  // the picture is to be made
};

// Draws a ring's drop-down items with the note some of them carry (ItemNoteRole) after the
// label, in a quieter colour.
class ItemNoteDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    static constexpr int ItemNoteRole = Qt::UserRole + 1;
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Spin boxes that take a number outside their range as typed and, when it is committed, put the
// nearest end of the range in its place, so the field shows what it holds (a plain spin box
// drops the keystroke instead, and 300 typed into 0 to 255 becomes 30).
class BoundSpinBox : public QSpinBox {
    Q_OBJECT
  public:
    explicit BoundSpinBox(QWidget* parent = nullptr);

  protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};

class BoundDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT
  public:
    explicit BoundDoubleSpinBox(QWidget* parent = nullptr);

  protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};

// A line entry that reports each key before it is applied; the handler returns true to let
// the entry apply it, false to swallow it.
class KeyLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit KeyLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
    std::function<bool(QKeyEvent*)> beforeKey;
    std::function<void()> afterKey;  // after the entry applied a key that changed the text
    bool inKey = false;              // between a key press and its change: one change event

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The window or inner frame of a panel. Keys that no control takes reach the panel callback.
class PanelWidget : public QFrame {
    Q_OBJECT
  public:
    PanelWidget(int handle, bool child, QWidget* parent);
    int handle() const { return handle_; }
    void setTitle(const QString& title);
    QString title() const { return title_; }
    std::function<void(QKeyEvent*)> onKey;
    std::function<void()> onClose;
    std::function<void()> onResize;  // a window's size changed
    // Tab and Shift+Tab: moves the focus to the next or previous stop of this panel, as the
    // panel's own order has them; false when there is none.
    std::function<bool(bool next)> onTab;
    int titleHeight() const { return child_ ? 24 : 0; }
    bool isChild() const { return child_; }

  protected:
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool focusNextPrevChild(bool next) override;

  private:
    QRect closeBox() const;
    int handle_;
    bool child_;
    QString title_;
    QPoint dragFrom_{-1, -1};  // where the title bar was grabbed, while a child panel is dragged
};

// Converts a Qt key event to the platform's key code (UiKey...), 0 for keys it does not name.
int UiKeyFromEvent(const QKeyEvent* e);
