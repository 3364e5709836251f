// Panels and controls over Qt Widgets. Each loaded panel keeps its controls in a table indexed
// by control id, so the hot calls (a value read, a timer query) are an index and a widget call.
#include "ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "clock.h"
#include "resource.h"
#include "scheduler.h"
#include "serial.h"
#include "ui_test.h"
#include "widgets.h"

namespace {

enum class Kind {
    Numeric,
    Ring,
    ListBox,
    TextRing,
    CheckBox,
    Switch,
    Toggle,
    Button,
    Led,
    TextMsg,
    String,
    TextBox,
    Timer,
    StripChart,
    Frame,
    Picture,
    Progress
};

struct KindInfo {
    const char* word;
    Kind kind;
    int width, height;
    const char* labelPos;
};

constexpr KindInfo kKinds[] = {
    {"numeric", Kind::Numeric, 90, 46, "top"},
    {"ring", Kind::Ring, 120, 46, "top"},
    {"listbox", Kind::ListBox, 120, 120, "top"},
    {"textring", Kind::TextRing, 120, 46, "top"},
    {"checkbox", Kind::CheckBox, 160, 22, "right"},
    {"switch", Kind::Switch, 160, 24, "left"},
    {"toggle", Kind::Toggle, 110, 28, "none"},
    {"button", Kind::Button, 110, 28, "none"},
    {"led", Kind::Led, 140, 22, "right"},
    {"textmsg", Kind::TextMsg, 200, 20, "none"},
    {"string", Kind::String, 200, 46, "top"},
    {"textbox", Kind::TextBox, 400, 200, "top"},
    {"timer", Kind::Timer, 0, 0, "none"},
    {"stripchart", Kind::StripChart, 400, 200, "top"},
    {"frame", Kind::Frame, 200, 100, "none"},
    {"picture", Kind::Picture, 50, 50, "none"},
    {"progress", Kind::Progress, 200, 40, "top"},
};

struct Control {
    int id = 0;
    Kind kind = Kind::Picture;
    ResourceControl def;
    QWidget* holder = nullptr;  // the control with its label
    QWidget* body = nullptr;    // the widget that holds the value
    QLabel* label = nullptr;
    CtrlCallback callback = nullptr;
    void* callbackData = nullptr;
    bool isDouble = false;
    int timer = -1;
    int extraLines = -1;
    bool inKey = false;
    bool faded = false;
    std::string tip;  // the hint as the resource or the program gave it
};

struct Panel {
    int handle = 0;
    int parent = 0;
    ResourcePanel def;
    PanelWidget* widget = nullptr;
    PanelCallback callback = nullptr;
    void* callbackData = nullptr;
    std::vector<Control> controls;
    std::vector<int> byId;  // control id -> index in controls, -1 for none
    std::vector<int> children;
    int activeCtrl = -1;
};

std::vector<std::unique_ptr<Panel>> gPanels(1);  // handle 0 is never used
std::map<std::string, CtrlCallback, std::less<>> gCtrlCallbacks;
std::map<std::string, PanelCallback, std::less<>> gPanelCallbacks;
std::map<std::string, ResourceFile, std::less<>> gResourceCache;
int gActivePanel = 0;
bool gAllowUnregistered = false;
bool gInitDone = false;
PopupResponder gResponder;
std::vector<PopupRecord> gPopups;

Panel* P(int handle) {
    if (handle <= 0 || handle >= static_cast<int>(gPanels.size())) return nullptr;
    return gPanels[handle].get();
}

Control* C(Panel* p, int id) {
    if (!p || id <= 0 || id >= static_cast<int>(p->byId.size())) return nullptr;
    int i = p->byId[id];
    return i < 0 ? nullptr : &p->controls[i];
}

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string S(const QString& s) {
    return s.toStdString();
}

QColor ColorFromInt(int rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
int IntFromColor(const QColor& c) {
    return (c.red() << 16) | (c.green() << 8) | c.blue();
}

bool ParseColor(const std::string& s, QColor& c) {
    if (s.size() != 7 || s[0] != '#') return false;
    c = QColor(Q(s));
    return c.isValid();
}

int KeyInt(const ResourceControl& d, std::string_view key, int fallback) {
    const std::string* v = d.Find(key);
    if (!v) return fallback;
    try {
        return static_cast<int>(std::stol(*v, nullptr, 0));
    } catch (...) {
        return fallback;
    }
}

double KeyDouble(const ResourceControl& d, std::string_view key, double fallback) {
    const std::string* v = d.Find(key);
    if (!v) return fallback;
    try {
        return std::stod(*v);
    } catch (...) {
        return fallback;
    }
}

std::string KeyText(const ResourceControl& d, std::string_view key,
                    std::string_view fallback = "") {
    const std::string* v = d.Find(key);
    return v ? *v : std::string(fallback);
}

// Calls a control's callback; the panel may be discarded inside, so nothing of it is used after.
int Fire(int panel, int control, int event, int d1 = 0, int d2 = 0) {
    sched::WakeAll();  // whatever a callback does may give a sleeping cycle work
    Control* c = C(P(panel), control);
    if (!c || !c->callback) return 0;
    return c->callback(panel, control, event, c->callbackData, d1, d2);
}

int FirePanel(int panel, int event, int d1 = 0, int d2 = 0) {
    sched::WakeAll();
    Panel* p = P(panel);
    if (!p || !p->callback) return 0;
    return p->callback(panel, event, p->callbackData, d1, d2);
}

void FireChange(int panel, int control) {
    Fire(panel, control, EventValueChanged);
    Fire(panel, control, EventCommit);
}

void OnTimer(int panel, int control) {
    Fire(panel, control, EventTimerTick);
}

// The panel and control a widget belongs to, from the properties set at load time.
bool Locate(QWidget* w, int& panel, int& control) {
    panel = 0;
    control = -1;
    for (; w; w = w->parentWidget()) {
        if (control < 0 && w->property("zanCtrl").isValid())
            control = w->property("zanCtrl").toInt();
        if (auto* pw = qobject_cast<PanelWidget*>(w)) {
            panel = pw->handle();
            return true;
        }
    }
    return false;
}

void EnsureInit() {
    if (gInitDone || !qApp) return;
    gInitDone = true;
    sched::SetFireHandler(OnTimer);
    SetComWakeHandler(sched::WakeAll);
    QObject::connect(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        int panel, control;
        if (now && Locate(now, panel, control)) {
            gActivePanel = panel;
            if (Panel* p = P(panel); p && control >= 0) p->activeCtrl = control;
        }
    });
}

QFont MonoFont() {
    QFont f("DejaVu Sans Mono");
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(9);
    return f;
}

// The hint on the control and its value widget; a numeric entry adds its range, so the user
// knows where a typed number will be kept.
void ApplyToolTip(Control& c) {
    QString text = Q(c.tip);
    QString range;
    if (auto* i = qobject_cast<QSpinBox*>(c.body)) {
        const int base = i->displayIntegerBase();
        const QString prefix = base == 16 ? "0x" : "";
        range = QString("Range %1%2 to %1%3")
                    .arg(prefix, QString::number(i->minimum(), base).toUpper(),
                         QString::number(i->maximum(), base).toUpper());
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(c.body)) {
        range = QString("Range %1 to %2")
                    .arg(QString::number(d->minimum(), 'f', d->decimals()),
                         QString::number(d->maximum(), 'f', d->decimals()));
    }
    if (!range.isEmpty()) text = text.isEmpty() ? range : text + "\n" + range;
    if (c.holder) c.holder->setToolTip(text);
    if (c.body) c.body->setToolTip(text);
}

void ApplyCommonKeys(Control& c) {
    const ResourceControl& d = c.def;
    std::string access = KeyText(d, "access", KeyText(d, "label"));
    if (access.empty()) access = c.def.name;
    if (c.holder) {
        c.holder->setAccessibleName(Q(access));
        if (KeyInt(d, "dimmed", 0)) c.holder->setEnabled(false);
        if (!KeyInt(d, "visible", 1)) c.holder->hide();
    }
    if (c.body) c.body->setAccessibleName(Q(access));
    c.tip = KeyText(d, "tooltip");
    ApplyToolTip(c);
}

// Drawn faded or not: the indicators that paint themselves go pale, anything else is drawn
// half transparent. Input is not affected.
void SetFaded(Control& c, bool faded) {
    if (c.faded == faded) return;
    c.faded = faded;
    if (auto* led = qobject_cast<LedWidget*>(c.body)) {
        led->setFaded(faded);
    } else if (auto* n = qobject_cast<NumericDisplay*>(c.body)) {
        n->setFaded(faded);
    } else if (auto* r = qobject_cast<RingDisplay*>(c.body)) {
        r->setFaded(faded);
    } else if (faded) {
        auto* effect = new QGraphicsOpacityEffect(c.body);
        effect->setOpacity(0.45);
        c.body->setGraphicsEffect(effect);
    } else {
        c.body->setGraphicsEffect(nullptr);
    }
}

void FillItems(Control& c) {
    std::string items = KeyText(c.def, "items");
    if (items.empty()) return;
    QSignalBlocker block(c.body);  // filling from the resource is no user's change
    QStringList parts = Q(items).split('|');
    int n = 0;
    for (const QString& part : parts) {
        QString label = part;
        int value = n;
        if (c.kind != Kind::TextRing) {
            auto colon = part.lastIndexOf(':');
            if (colon >= 0) {
                label = part.left(colon);
                bool ok = false;
                int v = part.mid(colon + 1).toInt(&ok, 0);
                if (ok) value = v;
            }
        }
        if (auto* combo = qobject_cast<QComboBox*>(c.body)) {
            combo->addItem(label, value);
        } else if (auto* list = qobject_cast<QListWidget*>(c.body)) {
            auto* item = new QListWidgetItem(label);
            item->setData(Qt::UserRole, value);
            list->addItem(item);
        }
        ++n;
    }
}

// Sets the control's value from its resource default, without events.
void ApplyDefault(Control& c) {
    const ResourceControl& d = c.def;
    QSignalBlocker block(c.body);
    switch (c.kind) {
        case Kind::Numeric:
            if (auto* n = qobject_cast<NumericDisplay*>(c.body))
                n->setValue(KeyDouble(d, "value", 0));
            if (auto* s = qobject_cast<QSpinBox*>(c.body)) s->setValue(KeyInt(d, "value", 0));
            if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body))
                s->setValue(KeyDouble(d, "value", 0));
            break;
        case Kind::Ring:
        case Kind::ListBox: {
            if (!d.Find("value")) break;
            int v = KeyInt(d, "value", 0);
            if (auto* combo = qobject_cast<QComboBox*>(c.body)) {
                int i = combo->findData(v);
                if (i >= 0) combo->setCurrentIndex(i);
            } else if (auto* list = qobject_cast<QListWidget*>(c.body)) {
                for (int i = 0; i < list->count(); ++i)
                    if (list->item(i)->data(Qt::UserRole).toInt() == v) list->setCurrentRow(i);
            }
            break;
        }
        case Kind::TextRing:
            if (auto* combo = qobject_cast<QComboBox*>(c.body); combo && d.Find("value")) {
                int i = combo->findText(Q(KeyText(d, "value")));
                if (i >= 0) combo->setCurrentIndex(i);
            }
            break;
        case Kind::CheckBox:
        case Kind::Switch:
        case Kind::Toggle:
        case Kind::Led:
            if (auto* b = qobject_cast<QAbstractButton*>(c.body))
                b->setChecked(KeyInt(d, "value", 0) != 0);
            break;
        case Kind::TextMsg:
            if (auto* l = qobject_cast<QLabel*>(c.body)) l->setText(Q(KeyText(d, "value")));
            break;
        case Kind::String:
            if (auto* e = qobject_cast<QLineEdit*>(c.body)) e->setText(Q(KeyText(d, "value")));
            break;
        case Kind::TextBox:
            if (auto* t = qobject_cast<TextBoxWidget*>(c.body)) t->reset(Q(KeyText(d, "value")));
            break;
        case Kind::Progress:
            if (auto* b = qobject_cast<QProgressBar*>(c.body))
                b->setValue(KeyInt(d, "value", b->minimum()));
            break;
        default:
            break;
    }
}

// Builds the widget of one control inside its panel. Returns false on a key it cannot take.
bool BuildControl(Panel& p, Control& c, std::string& error) {
    const ResourceControl& d = c.def;
    const KindInfo* info = nullptr;
    for (const auto& k : kKinds)
        if (d.kind == k.word) info = &k;
    if (!info) {
        error = "line " + std::to_string(d.line) + ": unknown control kind '" + d.kind + "'";
        return false;
    }
    c.kind = info->kind;
    if (const std::string* cb = d.Find("callback")) {
        auto it = gCtrlCallbacks.find(*cb);
        if (it == gCtrlCallbacks.end() && gAllowUnregistered) {
            c.callback = nullptr;
        } else if (it == gCtrlCallbacks.end()) {
            error = "line " + std::to_string(d.line) + ": callback '" + *cb + "' is not registered";
            return false;
        } else {
            c.callback = it->second;
        }
    }
    const int handle = p.handle;
    const int id = c.id;
    QWidget* parent = p.widget;
    const int top = p.widget->titleHeight();
    if (c.kind == Kind::Timer) {
        double seconds = KeyDouble(d, "interval", 0.1);
        c.timer = sched::Create(handle, id, static_cast<std::int64_t>(std::llround(seconds * 1e6)));
        if (KeyInt(d, "enabled", 1)) sched::Enable(c.timer, true);
        return true;
    }
    std::string labelText = KeyText(d, "label");
    std::string labelPos = KeyText(d, "labelpos", info->labelPos);
    auto* holder = new QWidget(parent);
    c.holder = holder;
    holder->setProperty("zanCtrl", id);
    QWidget* body = nullptr;
    switch (c.kind) {
        case Kind::Numeric: {
            bool indicator = KeyInt(d, "indicator", 0) != 0;
            c.isDouble = KeyText(d, "type", "int") == "double";
            if (indicator) {
                auto* n = new NumericDisplay(holder);
                n->setWhole(!c.isDouble);
                n->setDecimals(c.isDouble ? KeyInt(d, "precision", 2) : 0);
                n->setMinimum(c.isDouble ? KeyDouble(d, "min", -1e9)
                                         : KeyInt(d, "min", -2147483647));
                n->setMaximum(c.isDouble ? KeyDouble(d, "max", 1e9) : KeyInt(d, "max", 2147483647));
                n->setHex(KeyInt(d, "hex", 0) != 0);
                body = n;
                break;
            }
            QAbstractSpinBox* box;
            if (c.isDouble) {
                auto* s = new BoundDoubleSpinBox(holder);
                s->setDecimals(KeyInt(d, "precision", 2));
                s->setRange(KeyDouble(d, "min", -1e9), KeyDouble(d, "max", 1e9));
                s->setSingleStep(KeyDouble(d, "step", 1.0));
                s->setKeyboardTracking(false);
                QObject::connect(s, &QDoubleSpinBox::valueChanged,
                                 [handle, id] { FireChange(handle, id); });
                box = s;
            } else {
                auto* s = new BoundSpinBox(holder);
                s->setRange(KeyInt(d, "min", -2147483647), KeyInt(d, "max", 2147483647));
                s->setSingleStep(KeyInt(d, "step", 1));
                if (KeyInt(d, "hex", 0)) {
                    s->setDisplayIntegerBase(16);
                    s->setPrefix("0x");
                }
                s->setKeyboardTracking(false);
                QObject::connect(s, &QSpinBox::valueChanged,
                                 [handle, id] { FireChange(handle, id); });
                box = s;
            }
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            body = box;
            break;
        }
        case Kind::Ring:
        case Kind::TextRing: {
            // An indicator ring shows a state; the user cannot change it.
            QComboBox* combo =
                KeyInt(d, "indicator", 0) ? new RingDisplay(holder) : new QComboBox(holder);
            // A pick of another item is a change and a commit; picking the item already chosen
            // only commits. Program changes are made with signals blocked and raise neither.
            QObject::connect(combo, &QComboBox::currentIndexChanged,
                             [handle, id] { Fire(handle, id, EventValueChanged); });
            QObject::connect(combo, &QComboBox::activated,
                             [handle, id] { Fire(handle, id, EventCommit); });
            body = combo;
            break;
        }
        case Kind::ListBox: {
            auto* list = new QListWidget(holder);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            QObject::connect(list, &QListWidget::currentRowChanged,
                             [handle, id] { FireChange(handle, id); });
            body = list;
            break;
        }
        case Kind::CheckBox: {
            auto* box = new QCheckBox(Q(labelText), holder);
            labelPos = "none";
            QObject::connect(box, &QCheckBox::clicked, [handle, id] { FireChange(handle, id); });
            body = box;
            break;
        }
        case Kind::Switch: {
            auto* sw = new SwitchWidget(holder);
            sw->setTexts(Q(KeyText(d, "on", "On")), Q(KeyText(d, "off", "Off")));
            QObject::connect(sw, &SwitchWidget::clicked, [handle, id] { FireChange(handle, id); });
            body = sw;
            break;
        }
        case Kind::Toggle: {
            auto* b = new QPushButton(Q(labelText), holder);
            b->setCheckable(true);
            labelPos = "none";
            QObject::connect(b, &QPushButton::clicked, [handle, id] { FireChange(handle, id); });
            body = b;
            break;
        }
        case Kind::Button: {
            auto* b = new QPushButton(Q(labelText), holder);
            labelPos = "none";
            QObject::connect(b, &QPushButton::clicked,
                             [handle, id] { Fire(handle, id, EventCommit); });
            body = b;
            break;
        }
        case Kind::Led: {
            auto* led = new LedWidget(holder);
            QColor on(0x00, 0xC0, 0x00), off(0x40, 0x50, 0x40);
            ParseColor(KeyText(d, "oncolor"), on);
            ParseColor(KeyText(d, "offcolor"), off);
            led->setColors(on, off);
            led->setFixedSize(20, 20);
            if (KeyInt(d, "indicator", 1)) {
                led->setAttribute(Qt::WA_TransparentForMouseEvents);
                led->setFocusPolicy(Qt::NoFocus);
            } else {
                QObject::connect(led, &LedWidget::clicked,
                                 [handle, id] { FireChange(handle, id); });
            }
            body = led;
            break;
        }
        case Kind::TextMsg: {
            auto* l = new QLabel(holder);
            QFont f = l->font();
            if (KeyInt(d, "bold", 0)) f.setBold(true);
            if (d.Find("size")) f.setPointSize(KeyInt(d, "size", f.pointSize()));
            l->setFont(f);
            QColor col;
            if (ParseColor(KeyText(d, "color"), col)) {
                QPalette pal = l->palette();
                pal.setColor(QPalette::WindowText, col);
                l->setPalette(pal);
            }
            std::string align = KeyText(d, "align", "left");
            l->setAlignment((align == "center"  ? Qt::AlignHCenter
                             : align == "right" ? Qt::AlignRight
                                                : Qt::AlignLeft) |
                            Qt::AlignVCenter);
            l->setWordWrap(KeyInt(d, "wrap", 0) != 0);
            body = l;
            break;
        }
        case Kind::String: {
            auto* e = new KeyLineEdit(holder);
            if (d.Find("maxlen")) e->setMaxLength(KeyInt(d, "maxlen", 255));
            if (KeyInt(d, "mono", 0)) e->setFont(MonoFont());
            if (KeyInt(d, "indicator", 0)) {
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
            }
            e->beforeKey = [handle, id](QKeyEvent* ev) {
                int key = UiKeyFromEvent(ev);
                if (key == 0) return true;
                Control* cc = C(P(handle), id);
                if (cc) cc->inKey = true;
                int r = Fire(handle, id, EventKeyPress, key, 0);
                return r == 0;
            };
            e->afterKey = [handle, id] {
                if (Control* cc = C(P(handle), id)) cc->inKey = false;
                Fire(handle, id, EventValueChanged);
            };
            QObject::connect(e, &QLineEdit::textEdited, [handle, id] {
                Control* cc = C(P(handle), id);
                if (cc && !cc->inKey) Fire(handle, id, EventValueChanged);
            });
            QObject::connect(e, &QLineEdit::returnPressed,
                             [handle, id] { Fire(handle, id, EventCommit); });
            body = e;
            break;
        }
        case Kind::TextBox: {
            auto* t = new TextBoxWidget(holder);
            if (KeyInt(d, "mono", 1)) t->setFont(MonoFont());
            c.extraLines = KeyInt(d, "extralines", -1);
            body = t;
            break;
        }
        case Kind::StripChart: {
            auto* f = new QFrame(holder);
            f->setFrameShape(QFrame::StyledPanel);
            f->setAutoFillBackground(true);
            body = f;
            break;
        }
        case Kind::Frame: {
            auto* g = new QGroupBox(Q(labelText), holder);
            labelPos = "none";
            body = g;
            break;
        }
        case Kind::Progress: {
            auto* bar = new QProgressBar(holder);
            bar->setRange(KeyInt(d, "min", 0), KeyInt(d, "max", 100));
            bar->setTextVisible(true);
            if (d.Find("format")) bar->setFormat(Q(KeyText(d, "format")));
            body = bar;
            break;
        }
        case Kind::Picture:
        case Kind::Timer:
            body = new QFrame(holder);
            break;
    }
    c.body = body;
    body->setProperty("zanCtrl", id);
    QBoxLayout* layout = (labelPos == "left" || labelPos == "right")
                             ? static_cast<QBoxLayout*>(new QHBoxLayout(holder))
                             : static_cast<QBoxLayout*>(new QVBoxLayout(holder));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(labelPos == "top" ? 2 : 6);
    if (labelPos != "none" && !labelText.empty()) {
        c.label = new QLabel(Q(labelText), holder);
        c.label->setBuddy(body);
    }
    // A label on the left takes the free width, so the controls of a column line up on the
    // right; on the right it follows its control.
    bool compact = c.kind == Kind::Switch || c.kind == Kind::Led || c.kind == Kind::CheckBox;
    if (c.label && labelPos == "top") layout->addWidget(c.label);
    if (c.label && labelPos == "left") layout->addWidget(c.label, compact ? 1 : 0);
    layout->addWidget(body, compact && labelPos == "left" ? 0 : 1);
    if (c.label && labelPos == "right") layout->addWidget(c.label, 1);
    if (c.kind == Kind::Led) layout->setAlignment(body, Qt::AlignVCenter);
    FillItems(c);
    ApplyDefault(c);
    int w = KeyInt(d, "width", info->width);
    int h = KeyInt(d, "height", info->height);
    if ((labelPos == "none" || labelText.empty()) && info->labelPos == std::string("top") &&
        !d.Find("height"))
        h -= 20;
    holder->setGeometry(KeyInt(d, "x", 0), KeyInt(d, "y", 0) + top, w, h);
    layout->activate();  // sizes are known before the panel is first shown (text box lines)
    ApplyCommonKeys(c);
    if (c.kind == Kind::Frame || c.kind == Kind::Picture) holder->lower();
    if (KeyInt(d, "visible", 1)) holder->show();  // visible=0 starts hidden
    return true;
}

void SetOrder(Panel& p) {
    // Keyboard focus follows the layout: group by group, as the frames stand in columns (left
    // column first, top to bottom), and inside a group row by row, left to right. A control
    // outside every frame is a group of its own.
    std::vector<QRect> frames;
    for (auto& c : p.controls)
        if (c.kind == Kind::Frame && c.holder) frames.push_back(c.holder->geometry());
    auto groupOf = [&](const QRect& r) {
        QRect best = r;
        for (const QRect& f : frames)
            if (f.contains(r.center()) &&
                (best == r || f.width() * f.height() < best.width() * best.height()))
                best = f;
        return best;
    };
    struct Entry {
        Control* c;
        QRect group, r;
    };
    std::vector<Entry> order;
    for (auto& c : p.controls)
        if (c.body && c.body->focusPolicy() != Qt::NoFocus)
            order.push_back({&c, groupOf(c.holder->geometry()), c.holder->geometry()});
    // Keys rather than pairwise rules, so the order is consistent: frames whose left edges lie
    // within 20 pixels form a column; rows within 10 pixels count as one row.
    auto key = [](const Entry& e) {
        return std::make_tuple(e.group.left() / 20, e.group.top(), e.r.top() / 10, e.r.left());
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].c->body, order[i].c->body);
}

void DestroyPanel(int handle) {
    Panel* p = P(handle);
    if (!p) return;
    std::vector<int> children = p->children;
    for (int ch : children) DestroyPanel(ch);
    for (auto& c : p->controls)
        if (c.timer >= 0) sched::Destroy(c.timer);
    if (Panel* parent = P(p->parent)) {
        auto& v = parent->children;
        v.erase(std::remove(v.begin(), v.end(), handle), v.end());
    }
    if (gActivePanel == handle) gActivePanel = p->parent;
    PanelWidget* w = p->widget;
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
    gPanels[handle].reset();
}

template <typename T>
int WithControl(int panel, int control, T&& fn) {
    Panel* p = P(panel);
    if (!p) return UiErrBadPanel;
    Control* c = C(p, control);
    if (!c) return UiErrBadControl;
    return fn(*p, *c);
}

QAbstractButton* Button(Control& c) {
    return qobject_cast<QAbstractButton*>(c.body);
}

}  // namespace

// --- Callbacks --------------------------------------------------------------------------------

void RegisterCtrlCallback(std::string_view name, CtrlCallback callback) {
    gCtrlCallbacks[std::string(name)] = callback;
}
void RegisterPanelCallback(std::string_view name, PanelCallback callback) {
    gPanelCallbacks[std::string(name)] = callback;
}

// --- Start, loop, end -------------------------------------------------------------------------

int InitUserInterface(int& argc, char** argv) {
    if (!qApp) {
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
    if (!qApp) return UiErrNotInitialised;
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont f("DejaVu Sans");
    f.setPointSize(9);
    QApplication::setFont(f);
    EnsureInit();
    return 0;
}

int RunUserInterface() {
    EnsureInit();
    return QApplication::exec();
}

int QuitUserInterface(int code) {
    QCoreApplication::exit(code);
    return 0;
}

// --- Panels -----------------------------------------------------------------------------------

int LoadPanel(int parent, std::string_view file, int panelId) {
    if (!qApp) return UiErrNotInitialised;
    EnsureInit();
    Panel* parentPanel = nullptr;
    if (parent != 0 && !(parentPanel = P(parent))) return UiErrBadPanel;
    std::string path = ResourcePath(file);
    auto it = gResourceCache.find(path);
    if (it == gResourceCache.end()) {
        ResourceFile rf;
        std::string error;
        int r = ParseResourceFile(path, rf, error);
        if (r != 0) {
            qWarning("%s", error.c_str());
            return r;
        }
        it = gResourceCache.emplace(path, std::move(rf)).first;
    }
    const ResourcePanel* def = it->second.FindPanel(panelId);
    if (!def) return UiErrNoSuchPanel;
    PanelCallback pcb = nullptr;
    if (const std::string* cb = def->Find("callback")) {
        auto found = gPanelCallbacks.find(*cb);
        if (found != gPanelCallbacks.end()) {
            pcb = found->second;
        } else if (!gAllowUnregistered) {
            qWarning("%s: panel callback '%s' is not registered", path.c_str(), cb->c_str());
            return UiErrCallback;
        }
    }
    int handle = static_cast<int>(gPanels.size());
    gPanels.push_back(std::make_unique<Panel>());
    Panel& p = *gPanels.back();
    p.handle = handle;
    p.parent = parent;
    p.def = *def;
    p.callback = pcb;
    ResourceControl pk;
    pk.keys = def->keys;
    bool child = parentPanel != nullptr;
    p.widget = new PanelWidget(handle, child, child ? parentPanel->widget : nullptr);
    p.widget->setTitle(Q(KeyText(pk, "title")));
    int w = KeyInt(pk, "width", 600), h = KeyInt(pk, "height", 400);
    if (child) {
        p.widget->setGeometry(KeyInt(pk, "x", 0),
                              KeyInt(pk, "y", 0) + parentPanel->widget->titleHeight(), w,
                              h + p.widget->titleHeight());
        parentPanel->children.push_back(handle);
    } else {
        p.widget->setFixedSize(w, h);
    }
    p.widget->hide();
    p.widget->onClose = [handle] { FirePanel(handle, EventClose); };
    p.widget->onKey = [handle](QKeyEvent* e) {
        int key = UiKeyFromEvent(e);
        if (key) FirePanel(handle, EventKeyPress, key);
    };
    int maxId = 0;
    for (const auto& cd : def->controls) maxId = std::max(maxId, cd.id);
    p.byId.assign(static_cast<size_t>(maxId) + 1, -1);
    p.controls.resize(def->controls.size());
    for (size_t i = 0; i < def->controls.size(); ++i) {
        p.controls[i].id = def->controls[i].id;
        p.controls[i].def = def->controls[i];
        p.byId[def->controls[i].id] = static_cast<int>(i);
    }
    for (auto& c : p.controls) {
        std::string error;
        if (!BuildControl(p, c, error)) {
            qWarning("%s: %s", path.c_str(), error.c_str());
            DestroyPanel(handle);
            return error.find("callback") != std::string::npos ? UiErrCallback : UiErrSyntax;
        }
    }
    SetOrder(p);
    return handle;
}

int DisplayPanel(int panel) {
    Panel* p = P(panel);
    if (!p) return UiErrBadPanel;
    p->widget->show();
    p->widget->raise();
    if (!p->parent) p->widget->activateWindow();
    gActivePanel = panel;
    return 0;
}

int HidePanel(int panel) {
    Panel* p = P(panel);
    if (!p) return UiErrBadPanel;
    p->widget->hide();
    if (gActivePanel == panel) gActivePanel = p->parent;
    return 0;
}

int DiscardPanel(int panel) {
    if (!P(panel)) return UiErrBadPanel;
    DestroyPanel(panel);
    return 0;
}

int DefaultPanel(int panel) {
    Panel* p = P(panel);
    if (!p) return UiErrBadPanel;
    for (auto& c : p->controls)
        if (c.body) ApplyDefault(c);
    return 0;
}

int DefaultCtrl(int panel, int control) {
    return WithControl(panel, control, [](Panel&, Control& c) {
        if (c.body) ApplyDefault(c);
        return 0;
    });
}

int SetPanelAttribute(int panel, int attr, int value) {
    Panel* p = P(panel);
    if (!p) return UiErrBadPanel;
    switch (attr) {
        case AttrVisible:
            return value ? DisplayPanel(panel) : HidePanel(panel);
        case AttrLeft:
            p->widget->move(value, p->widget->y());
            return 0;
        case AttrTop:
            p->widget->move(p->widget->x(), value);
            return 0;
        case AttrWidth:
            p->widget->resize(value, p->widget->height());
            return 0;
        case AttrHeight:
            p->widget->resize(p->widget->width(), value);
            return 0;
        case AttrDimmed:
            p->widget->setEnabled(!value);
            return 0;
        default:
            return UiErrBadAttribute;
    }
}

int SetPanelAttribute(int panel, int attr, std::string_view value) {
    Panel* p = P(panel);
    if (!p) return UiErrBadPanel;
    if (attr != AttrTitle) return UiErrBadAttribute;
    p->widget->setTitle(Q(value));
    return 0;
}

int GetPanelAttribute(int panel, int attr, int& value) {
    Panel* p = P(panel);
    if (!p) return UiErrBadPanel;
    switch (attr) {
        case AttrVisible:
            value = p->widget->isVisible() ? 1 : 0;
            return 0;
        case AttrLeft:
            value = p->widget->x();
            return 0;
        case AttrTop:
            value = p->widget->y();
            return 0;
        case AttrWidth:
            value = p->widget->width();
            return 0;
        case AttrHeight:
            value = p->widget->height();
            return 0;
        case AttrDimmed:
            value = p->widget->isEnabled() ? 0 : 1;
            return 0;
        case AttrPanelParent:
            value = p->parent;
            return 0;
        default:
            return UiErrBadAttribute;
    }
}

int GetPanelAttribute(int panel, int attr, std::string& value) {
    Panel* p = P(panel);
    if (!p) return UiErrBadPanel;
    if (attr != AttrTitle) return UiErrBadAttribute;
    value = S(p->widget->title());
    return 0;
}

int GetActivePanel() {
    return P(gActivePanel) ? gActivePanel : 0;
}

int SetActivePanel(int panel) {
    Panel* p = P(panel);
    if (!p) return UiErrBadPanel;
    gActivePanel = panel;
    p->widget->raise();
    if (!p->parent) p->widget->activateWindow();
    return 0;
}

int GetActiveCtrl(int panel) {
    Panel* p = P(panel);
    if (!p) return UiErrBadPanel;
    return p->activeCtrl > 0 ? p->activeCtrl : UiErrBadControl;
}

int SetActiveCtrl(int panel, int control) {
    return WithControl(panel, control, [&](Panel& p, Control& c) {
        p.activeCtrl = control;
        if (c.body) c.body->setFocus(Qt::OtherFocusReason);
        return 0;
    });
}

bool IsPanelVisible(int panel) {
    Panel* p = P(panel);
    return p && p->widget->isVisible();
}

// --- Values -----------------------------------------------------------------------------------

int SetCtrlVal(int panel, int control, int value) {
    return WithControl(panel, control, [value](Panel&, Control& c) -> int {
        QSignalBlocker block(c.body);
        switch (c.kind) {
            case Kind::Numeric:
                // Live displays set the same values again and again: a value that does not
                // change the control must not cost a repaint.
                if (auto* n = qobject_cast<NumericDisplay*>(c.body)) n->setValue(value);
                if (auto* s = qobject_cast<QSpinBox*>(c.body)) {
                    if (s->value() != std::clamp(value, s->minimum(), s->maximum()))
                        s->setValue(value);
                }
                if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
                    if (s->value() != static_cast<double>(value)) s->setValue(value);
                }
                return 0;
            case Kind::Ring:
                if (auto* combo = qobject_cast<QComboBox*>(c.body)) {
                    int i = combo->findData(value);
                    if (i < 0) return UiErrBadValue;
                    combo->setCurrentIndex(i);
                }
                return 0;
            case Kind::ListBox:
                if (auto* list = qobject_cast<QListWidget*>(c.body)) {
                    for (int i = 0; i < list->count(); ++i) {
                        if (list->item(i)->data(Qt::UserRole).toInt() == value) {
                            list->setCurrentRow(i);
                            return 0;
                        }
                    }
                }
                return UiErrBadValue;
            case Kind::CheckBox:
            case Kind::Switch:
            case Kind::Toggle:
            case Kind::Led:
                Button(c)->setChecked(value != 0);
                return 0;
            case Kind::Progress:
                static_cast<QProgressBar*>(c.body)->setValue(value);
                return 0;
            case Kind::TextMsg:
            case Kind::String:
            case Kind::TextRing:
                return UiErrBadValue;
            default:
                return UiErrBadAttribute;
        }
    });
}

int SetCtrlVal(int panel, int control, double value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (c.kind != Kind::Numeric)
            return SetCtrlVal(panel, control, static_cast<int>(std::lround(value)));
        QSignalBlocker block(c.body);
        if (auto* n = qobject_cast<NumericDisplay*>(c.body)) n->setValue(value);
        if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
            if (s->value() != s->valueFromText(s->textFromValue(value))) s->setValue(value);
        }
        if (auto* s = qobject_cast<QSpinBox*>(c.body)) {
            int v = static_cast<int>(std::lround(value));
            if (s->value() != std::clamp(v, s->minimum(), s->maximum())) s->setValue(v);
        }
        return 0;
    });
}

int SetCtrlVal(int panel, int control, std::string_view value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        QSignalBlocker block(c.body);
        switch (c.kind) {
            case Kind::TextMsg:
                static_cast<QLabel*>(c.body)->setText(Q(value));
                return 0;
            case Kind::String:
                static_cast<QLineEdit*>(c.body)->setText(Q(value));
                return 0;
            case Kind::TextBox:
                static_cast<TextBoxWidget*>(c.body)->reset(Q(value));
                return 0;
            case Kind::TextRing: {
                auto* combo = static_cast<QComboBox*>(c.body);
                int i = combo->findText(Q(value));
                if (i < 0) return UiErrBadValue;
                combo->setCurrentIndex(i);
                return 0;
            }
            default:
                return UiErrBadValue;
        }
    });
}

int SetCtrlVal(int panel, int control, const char* value) {
    return SetCtrlVal(panel, control, std::string_view(value ? value : ""));
}

int GetCtrlVal(int panel, int control, int& value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        switch (c.kind) {
            case Kind::Numeric:
                if (auto* n = qobject_cast<NumericDisplay*>(c.body))
                    value = static_cast<int>(std::lround(n->value()));
                if (auto* s = qobject_cast<QSpinBox*>(c.body)) value = s->value();
                if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body))
                    value = static_cast<int>(std::lround(s->value()));
                return 0;
            case Kind::Ring: {
                auto* combo = static_cast<QComboBox*>(c.body);
                if (combo->currentIndex() < 0) return UiErrIndex;
                value = combo->currentData().toInt();
                return 0;
            }
            case Kind::ListBox: {
                auto* list = static_cast<QListWidget*>(c.body);
                if (list->currentRow() < 0) return UiErrIndex;
                value = list->currentItem()->data(Qt::UserRole).toInt();
                return 0;
            }
            case Kind::TextRing:
                value = static_cast<QComboBox*>(c.body)->currentIndex();
                return 0;
            case Kind::CheckBox:
            case Kind::Switch:
            case Kind::Toggle:
            case Kind::Led:
                value = Button(c)->isChecked() ? 1 : 0;
                return 0;
            case Kind::Progress:
                value = static_cast<QProgressBar*>(c.body)->value();
                return 0;
            default:
                return UiErrBadValue;
        }
    });
}

int GetCtrlVal(int panel, int control, double& value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
            value = s->value();
            return 0;
        }
        if (auto* n = qobject_cast<NumericDisplay*>(c.body)) {
            value = n->value();
            return 0;
        }
        int v = 0;
        int r = GetCtrlVal(panel, control, v);
        value = v;
        return r;
    });
}

int GetCtrlVal(int panel, int control, std::string& value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        switch (c.kind) {
            case Kind::TextMsg:
                value = S(static_cast<QLabel*>(c.body)->text());
                return 0;
            case Kind::String:
                value = S(static_cast<QLineEdit*>(c.body)->text());
                return 0;
            case Kind::TextBox:
                value = S(static_cast<TextBoxWidget*>(c.body)->allText());
                return 0;
            case Kind::TextRing:
                value = S(static_cast<QComboBox*>(c.body)->currentText());
                return 0;
            default:
                return UiErrBadValue;
        }
    });
}

int SetCtrlAttribute(int panel, int control, int attr, int value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (c.kind == Kind::Timer) {
            if (attr == AttrEnabled) {
                sched::Enable(c.timer, value != 0);
                return 0;
            }
            if (attr == AttrInterval) {
                sched::SetInterval(c.timer, static_cast<std::int64_t>(value) * 1000000);
                return 0;
            }
            return UiErrBadAttribute;
        }
        switch (attr) {
            case AttrDimmed:
                c.holder->setEnabled(value == 0);
                return 0;
            case AttrFaded:
                SetFaded(c, value != 0);
                return 0;
            case AttrVisible:
                c.holder->setVisible(value != 0);
                return 0;
            case AttrLeft:
                c.holder->move(value, c.holder->y());
                return 0;
            case AttrTop:
                c.holder->move(c.holder->x(), value);
                return 0;
            case AttrWidth:
                c.holder->resize(value, c.holder->height());
                return 0;
            case AttrHeight:
                c.holder->resize(c.holder->width(), value);
                return 0;
            case AttrMinValue:
            case AttrMaxValue:
                if (auto* s = qobject_cast<QSpinBox*>(c.body)) {
                    QSignalBlocker block(s);
                    attr == AttrMinValue ? s->setMinimum(value) : s->setMaximum(value);
                    ApplyToolTip(c);
                    return 0;
                }
                if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
                    QSignalBlocker block(s);
                    attr == AttrMinValue ? s->setMinimum(value) : s->setMaximum(value);
                    ApplyToolTip(c);
                    return 0;
                }
                if (auto* b = qobject_cast<QProgressBar*>(c.body)) {
                    attr == AttrMinValue ? b->setMinimum(value) : b->setMaximum(value);
                    return 0;
                }
                if (auto* n = qobject_cast<NumericDisplay*>(c.body)) {
                    attr == AttrMinValue ? n->setMinimum(value) : n->setMaximum(value);
                    return 0;
                }
                return UiErrBadAttribute;
            case AttrPrecision:
                if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
                    QSignalBlocker block(s);
                    s->setDecimals(value);
                    return 0;
                }
                if (auto* n = qobject_cast<NumericDisplay*>(c.body); n && c.isDouble) {
                    n->setDecimals(value);
                    return 0;
                }
                return UiErrBadAttribute;
            case AttrOnColor:
            case AttrOffColor:
                if (auto* led = qobject_cast<LedWidget*>(c.body)) {
                    if (attr == AttrOnColor)
                        led->setColors(ColorFromInt(value), led->offColor());
                    else
                        led->setColors(led->onColor(), ColorFromInt(value));
                    return 0;
                }
                return UiErrBadAttribute;
            case AttrTextColor:
            case AttrTextBgColor: {
                QPalette pal = c.body->palette();
                QColor col = ColorFromInt(value);
                if (attr == AttrTextColor) {
                    pal.setColor(QPalette::WindowText, col);
                    pal.setColor(QPalette::Text, col);
                } else {
                    pal.setColor(QPalette::Window, col);
                    pal.setColor(QPalette::Base, col);
                    c.body->setAutoFillBackground(true);
                }
                c.body->setPalette(pal);
                return 0;
            }
            case AttrExtraLines:
                if (c.kind != Kind::TextBox) return UiErrBadAttribute;
                c.extraLines = value;
                return 0;
            case AttrFirstVisibleLine:
                if (auto* t = qobject_cast<TextBoxWidget*>(c.body)) {
                    t->setFirstVisibleLine(value);
                    return 0;
                }
                return UiErrBadAttribute;
            case AttrCursorPosition:
                if (auto* e = qobject_cast<QLineEdit*>(c.body)) {
                    e->setCursorPosition(value);
                    return 0;
                }
                return UiErrBadAttribute;
            case AttrSelectionLength:
                if (auto* e = qobject_cast<QLineEdit*>(c.body)) {
                    int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
                    if (value <= 0) {
                        e->deselect();
                        e->setCursorPosition(start);
                    } else {
                        e->setSelection(start, value);
                    }
                    return 0;
                }
                return UiErrBadAttribute;
            case AttrMaxEntryLength:
                if (auto* e = qobject_cast<QLineEdit*>(c.body)) {
                    e->setMaxLength(value);
                    return 0;
                }
                return UiErrBadAttribute;
            case AttrCtrlIndicator:
                if (auto* e = qobject_cast<QLineEdit*>(c.body)) {
                    e->setReadOnly(value != 0);
                    return 0;
                }
                if (auto* s = qobject_cast<QAbstractSpinBox*>(c.body)) {
                    s->setReadOnly(value != 0);
                    s->setButtonSymbols(value ? QAbstractSpinBox::NoButtons
                                              : QAbstractSpinBox::UpDownArrows);
                    return 0;
                }
                return UiErrBadAttribute;
            default:
                return UiErrBadAttribute;
        }
    });
}

int SetCtrlAttribute(int panel, int control, int attr, double value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (c.kind == Kind::Timer && attr == AttrInterval) {
            sched::SetInterval(c.timer, static_cast<std::int64_t>(std::llround(value * 1e6)));
            return 0;
        }
        if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body);
            s && (attr == AttrMinValue || attr == AttrMaxValue)) {
            QSignalBlocker block(s);
            attr == AttrMinValue ? s->setMinimum(value) : s->setMaximum(value);
            ApplyToolTip(c);
            return 0;
        }
        if (auto* n = qobject_cast<NumericDisplay*>(c.body);
            n && (attr == AttrMinValue || attr == AttrMaxValue)) {
            attr == AttrMinValue ? n->setMinimum(value) : n->setMaximum(value);
            return 0;
        }
        return SetCtrlAttribute(panel, control, attr, static_cast<int>(std::lround(value)));
    });
}

int SetCtrlAttribute(int panel, int control, int attr, std::string_view value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (attr == AttrToolTipText && c.holder) {
            c.tip = std::string(value);
            ApplyToolTip(c);
            return 0;
        }
        if (attr != AttrLabelText) return UiErrBadAttribute;
        if (c.label) {
            c.label->setText(Q(value));
        } else if (auto* b = Button(c)) {
            if (c.kind == Kind::Button || c.kind == Kind::Toggle || c.kind == Kind::CheckBox)
                b->setText(Q(value));
        } else if (auto* g = qobject_cast<QGroupBox*>(c.body)) {
            g->setTitle(Q(value));
        } else {
            return UiErrBadAttribute;
        }
        if (!c.def.Find("access") && c.holder) {
            c.holder->setAccessibleName(Q(value));
            c.body->setAccessibleName(Q(value));
        }
        return 0;
    });
}

int GetCtrlAttribute(int panel, int control, int attr, int& value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (c.kind == Kind::Timer) {
            if (attr == AttrEnabled) {
                value = sched::Enabled(c.timer) ? 1 : 0;
                return 0;
            }
            return UiErrBadAttribute;
        }
        switch (attr) {
            case AttrDimmed:
                value = c.holder->isEnabled() ? 0 : 1;
                return 0;
            case AttrFaded:
                value = c.faded ? 1 : 0;
                return 0;
            case AttrVisible:
                value = c.holder->isVisibleTo(c.holder->parentWidget()) ? 1 : 0;
                return 0;
            case AttrLeft:
                value = c.holder->x();
                return 0;
            case AttrTop:
                value = c.holder->y();
                return 0;
            case AttrWidth:
                value = c.holder->width();
                return 0;
            case AttrHeight:
                value = c.holder->height();
                return 0;
            case AttrMinValue:
            case AttrMaxValue:
                if (auto* s = qobject_cast<QSpinBox*>(c.body)) {
                    value = attr == AttrMinValue ? s->minimum() : s->maximum();
                    return 0;
                }
                if (auto* n = qobject_cast<NumericDisplay*>(c.body)) {
                    value = static_cast<int>(attr == AttrMinValue ? n->minimum() : n->maximum());
                    return 0;
                }
                return UiErrBadAttribute;
            case AttrOnColor:
            case AttrOffColor:
                if (auto* led = qobject_cast<LedWidget*>(c.body)) {
                    value = IntFromColor(attr == AttrOnColor ? led->onColor() : led->offColor());
                    return 0;
                }
                return UiErrBadAttribute;
            case AttrTextColor:
                value = IntFromColor(c.body->palette().color(QPalette::WindowText));
                return 0;
            case AttrTextBgColor:
                value = IntFromColor(c.body->palette().color(QPalette::Window));
                return 0;
            case AttrTotalLines:
            case AttrVisibleLines:
            case AttrFirstVisibleLine:
            case AttrExtraLines: {
                auto* t = qobject_cast<TextBoxWidget*>(c.body);
                if (!t) return UiErrBadAttribute;
                value = attr == AttrTotalLines     ? t->lineCount()
                        : attr == AttrVisibleLines ? t->visibleLines()
                        : attr == AttrExtraLines   ? c.extraLines
                                                   : t->firstVisibleLine();
                return 0;
            }
            case AttrCursorPosition:
            case AttrSelectionLength:
            case AttrMaxEntryLength: {
                auto* e = qobject_cast<QLineEdit*>(c.body);
                if (!e) return UiErrBadAttribute;
                value = attr == AttrCursorPosition
                            ? (e->hasSelectedText() ? e->selectionStart() : e->cursorPosition())
                        : attr == AttrSelectionLength ? static_cast<int>(e->selectedText().size())
                                                      : e->maxLength();
                return 0;
            }
            case AttrCtrlIndicator:
                if (auto* e = qobject_cast<QLineEdit*>(c.body)) {
                    value = e->isReadOnly() ? 1 : 0;
                    return 0;
                }
                if (auto* s = qobject_cast<QAbstractSpinBox*>(c.body)) {
                    value = s->isReadOnly() ? 1 : 0;
                    return 0;
                }
                if (qobject_cast<NumericDisplay*>(c.body)) {
                    value = 1;
                    return 0;
                }
                return UiErrBadAttribute;
            case AttrPrecision:
                if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
                    value = s->decimals();
                    return 0;
                }
                if (auto* n = qobject_cast<NumericDisplay*>(c.body)) {
                    value = n->decimals();
                    return 0;
                }
                return UiErrBadAttribute;
            default:
                return UiErrBadAttribute;
        }
    });
}

int GetCtrlAttribute(int panel, int control, int attr, double& value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (c.kind == Kind::Timer && attr == AttrInterval) {
            value = static_cast<double>(sched::Interval(c.timer)) / 1e6;
            return 0;
        }
        if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body);
            s && (attr == AttrMinValue || attr == AttrMaxValue)) {
            value = attr == AttrMinValue ? s->minimum() : s->maximum();
            return 0;
        }
        if (auto* n = qobject_cast<NumericDisplay*>(c.body);
            n && (attr == AttrMinValue || attr == AttrMaxValue)) {
            value = attr == AttrMinValue ? n->minimum() : n->maximum();
            return 0;
        }
        int v = 0;
        int r = GetCtrlAttribute(panel, control, attr, v);
        value = v;
        return r;
    });
}

int GetCtrlAttribute(int panel, int control, int attr, std::string& value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (attr == AttrToolTipText && c.holder) {
            value = c.tip;
            return 0;
        }
        if (attr != AttrLabelText) return UiErrBadAttribute;
        if (c.label)
            value = S(c.label->text());
        else if (auto* b = Button(c))
            value = S(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(c.body))
            value = S(g->title());
        else
            value = KeyText(c.def, "label");
        return 0;
    });
}

int SetCtrlCallbackData(int panel, int control, void* data) {
    return WithControl(panel, control, [data](Panel&, Control& c) {
        c.callbackData = data;
        return 0;
    });
}

// --- Lists ------------------------------------------------------------------------------------

namespace {

// Rings and list boxes seen alike: items with a label and an int value, one of them selected.
class ListItems {
  public:
    explicit ListItems(QWidget* w)
        : combo_(qobject_cast<QComboBox*>(w)), list_(qobject_cast<QListWidget*>(w)) {}
    bool valid() const { return combo_ || list_; }
    int count() const { return combo_ ? combo_->count() : list_->count(); }
    int value(int i) const {
        return combo_ ? combo_->itemData(i).toInt() : list_->item(i)->data(Qt::UserRole).toInt();
    }
    QString label(int i) const { return combo_ ? combo_->itemText(i) : list_->item(i)->text(); }
    int current() const { return combo_ ? combo_->currentIndex() : list_->currentRow(); }
    void setCurrent(int i) {
        if (combo_) {
            combo_->setCurrentIndex(i);
        } else {
            list_->setCurrentRow(i);
        }
    }
    void insert(int i, const QString& label, int value) {
        if (combo_) {
            combo_->insertItem(i, label, value);
            return;
        }
        auto* item = new QListWidgetItem(label);
        item->setData(Qt::UserRole, value);
        list_->insertItem(i, item);
        if (list_->currentRow() < 0) list_->setCurrentRow(0);
    }
    void remove(int i) {
        if (combo_) {
            combo_->removeItem(i);
        } else {
            delete list_->takeItem(i);
        }
    }
    void clear() {
        if (combo_) {
            combo_->clear();
        } else {
            list_->clear();
        }
    }

  private:
    QComboBox* combo_;
    QListWidget* list_;
};

template <typename T>
int WithList(int panel, int control, T&& fn) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        QSignalBlocker block(c.body);
        ListItems items(c.body);
        if (!items.valid()) return UiErrBadAttribute;
        return fn(items);
    });
}

}  // namespace

int InsertListItem(int panel, int control, int index, std::string_view label, int value) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        if (index < -1 || index > l.count()) return UiErrIndex;
        l.insert(index == -1 ? l.count() : index, Q(label), value);
        return 0;
    });
}

int DeleteListItem(int panel, int control, int index, int count) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        int n = l.count();
        if (index < 0 || index >= n) return UiErrIndex;
        int last = count < 0 ? n : std::min(n, index + count);
        for (int i = last - 1; i >= index; --i) l.remove(i);
        return 0;
    });
}

int ClearListCtrl(int panel, int control) {
    return WithList(panel, control, [](ListItems& l) {
        l.clear();
        return 0;
    });
}

int GetNumListItems(int panel, int control, int& count) {
    return WithList(panel, control, [&](ListItems& l) {
        count = l.count();
        return 0;
    });
}

int GetCtrlIndex(int panel, int control, int& index) {
    return WithList(panel, control, [&](ListItems& l) {
        index = l.current();
        return 0;
    });
}

int SetCtrlIndex(int panel, int control, int index) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        if (index < 0 || index >= l.count()) return UiErrIndex;
        l.setCurrent(index);
        return 0;
    });
}

int GetValueFromIndex(int panel, int control, int index, int& value) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        if (index < 0 || index >= l.count()) return UiErrIndex;
        value = l.value(index);
        return 0;
    });
}

int GetLabelFromIndex(int panel, int control, int index, std::string& label) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        if (index < 0 || index >= l.count()) return UiErrIndex;
        label = S(l.label(index));
        return 0;
    });
}

int GetIndexFromValue(int panel, int control, int& index, int value) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        for (int i = 0; i < l.count(); ++i) {
            if (l.value(i) == value) {
                index = i;
                return 0;
            }
        }
        index = -1;
        return UiErrBadValue;
    });
}

int SetListItemNote(int panel, int control, int index, std::string_view note, int faded) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        auto* combo = qobject_cast<QComboBox*>(c.body);
        if (!combo || c.kind == Kind::TextRing) return UiErrBadAttribute;
        if (index < 0 || index >= combo->count()) return UiErrIndex;
        if (!qobject_cast<ItemNoteDelegate*>(combo->itemDelegate()))
            combo->setItemDelegate(new ItemNoteDelegate(combo));
        QSignalBlocker block(combo);
        combo->setItemData(index, Q(note), ItemNoteDelegate::ItemNoteRole);
        combo->setItemData(index, Q(note), Qt::ToolTipRole);
        if (faded)
            combo->setItemData(index, combo->palette().color(QPalette::Disabled, QPalette::Text),
                               Qt::ForegroundRole);
        else
            combo->setItemData(index, QVariant(), Qt::ForegroundRole);
        // The drop-down list is as wide as its widest item with its note.
        const int width = combo->fontMetrics().horizontalAdvance(combo->itemText(index) + Q(note));
        combo->view()->setMinimumWidth(std::max(combo->view()->minimumWidth(), width + 80));
        return 0;
    });
}

// --- Text boxes -------------------------------------------------------------------------------

namespace {

template <typename T>
int WithTextBox(int panel, int control, T&& fn) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        auto* t = qobject_cast<TextBoxWidget*>(c.body);
        if (!t) return UiErrBadAttribute;
        return fn(*t);
    });
}

}  // namespace

int InsertTextBoxLine(int panel, int control, int index, std::string_view text) {
    return WithTextBox(panel, control, [&](TextBoxWidget& t) -> int {
        if (index < -1 || index > t.lineCount()) return UiErrIndex;
        t.insertLine(index, Q(text));
        return 0;
    });
}

int DeleteTextBoxLine(int panel, int control, int index) {
    return WithTextBox(panel, control, [&](TextBoxWidget& t) -> int {
        if (index < 0 || index >= t.lineCount()) return UiErrIndex;
        t.deleteLine(index);
        return 0;
    });
}

int ResetTextBox(int panel, int control, std::string_view text) {
    return WithTextBox(panel, control, [&](TextBoxWidget& t) {
        t.reset(Q(text));
        return 0;
    });
}

int GetTextBoxLine(int panel, int control, int index, std::string& text) {
    return WithTextBox(panel, control, [&](TextBoxWidget& t) -> int {
        if (index < 0 || index >= t.lineCount()) return UiErrIndex;
        text = S(t.line(index));
        return 0;
    });
}

// --- Timers -----------------------------------------------------------------------------------

int ResetTimer(int panel, int control) {
    return WithControl(panel, control, [](Panel&, Control& c) -> int {
        if (c.kind != Kind::Timer) return UiErrBadAttribute;
        sched::Restart(c.timer);
        return 0;
    });
}

int SleepTimer(int panel, int control) {
    return WithControl(panel, control, [](Panel&, Control& c) -> int {
        if (c.kind != Kind::Timer) return UiErrBadAttribute;
        sched::Sleep(c.timer);
        return 0;
    });
}

void WakeTimers() {
    sched::WakeAll();
}

// --- Popups -----------------------------------------------------------------------------------

namespace {

int Ask(PopupKind kind, std::string_view title, std::string_view message, std::string* reply,
        int maxLength) {
    PopupRecord rec{kind, std::string(title), std::string(message)};
    gPopups.push_back(rec);
    if (gResponder) {
        std::string answer;
        int r = gResponder(rec, answer);
        if (reply) *reply = answer.substr(0, static_cast<size_t>(std::max(0, maxLength)));
        return r;
    }
    QWidget* parent = QApplication::activeWindow();
    switch (kind) {
        case PopupMessage: {
            QMessageBox box(QMessageBox::Information, Q(title), Q(message), QMessageBox::Ok,
                            parent);
            box.exec();
            return 0;
        }
        case PopupConfirm: {
            QMessageBox box(QMessageBox::Question, Q(title), Q(message),
                            QMessageBox::Yes | QMessageBox::No, parent);
            box.setDefaultButton(QMessageBox::No);
            return box.exec() == QMessageBox::Yes ? 1 : 0;
        }
        case PopupPrompt: {
            QDialog dlg(parent);
            dlg.setWindowTitle(Q(title));
            auto* layout = new QVBoxLayout(&dlg);
            layout->addWidget(new QLabel(Q(message), &dlg));
            auto* edit = new QLineEdit(&dlg);
            edit->setMaxLength(maxLength);
            edit->setAccessibleName(Q(message));
            layout->addWidget(edit);
            auto* buttons =
                new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
            QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
            QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
            layout->addWidget(buttons);
            if (dlg.exec() != QDialog::Accepted) return -1;
            if (reply) *reply = S(edit->text());
            return 0;
        }
    }
    return 0;
}

}  // namespace

int MessagePopup(std::string_view title, std::string_view message) {
    Ask(PopupMessage, title, message, nullptr, 0);
    return 0;
}

int ConfirmPopup(std::string_view title, std::string_view message) {
    return Ask(PopupConfirm, title, message, nullptr, 0) ? 1 : 0;
}

int PromptPopup(std::string_view title, std::string_view message, std::string& reply,
                int maxLength) {
    return Ask(PopupPrompt, title, message, &reply, maxLength) == 0 ? 0 : -1;
}

// --- Test hooks -------------------------------------------------------------------------------

void AllowUnregisteredCallbacks(bool allow) {
    gAllowUnregistered = allow;
}

void SetPopupResponder(PopupResponder responder) {
    gResponder = std::move(responder);
}
const std::vector<PopupRecord>& PopupsAsked() {
    return gPopups;
}
void ClearPopupsAsked() {
    gPopups.clear();
}

int UserCommit(int panel, int control) {
    Control* c = C(P(panel), control);
    if (!c) return P(panel) ? UiErrBadControl : UiErrBadPanel;
    if (!c->holder || !c->holder->isEnabled())
        return UiErrBadAttribute;  // a dimmed control takes nothing
    if (c->kind == Kind::Button) {
        static_cast<QPushButton*>(c->body)->click();
        return 0;
    }
    Fire(panel, control, EventCommit);
    return 0;
}

int UserSetValue(int panel, int control, int value) {
    Control* c = C(P(panel), control);
    if (!c) return P(panel) ? UiErrBadControl : UiErrBadPanel;
    if (!c->holder || !c->holder->isEnabled()) return UiErrBadAttribute;
    int r = SetCtrlVal(panel, control, value);
    if (r != 0) return r;
    FireChange(panel, control);
    return 0;
}

int UserSetValue(int panel, int control, double value) {
    Control* c = C(P(panel), control);
    if (!c) return P(panel) ? UiErrBadControl : UiErrBadPanel;
    if (!c->holder || !c->holder->isEnabled()) return UiErrBadAttribute;
    int r = SetCtrlVal(panel, control, value);
    if (r != 0) return r;
    FireChange(panel, control);
    return 0;
}

int UserSetText(int panel, int control, const std::string& text) {
    Control* c = C(P(panel), control);
    if (!c) return P(panel) ? UiErrBadControl : UiErrBadPanel;
    if (!c->holder || !c->holder->isEnabled()) return UiErrBadAttribute;
    int r = SetCtrlVal(panel, control, std::string_view(text));
    if (r != 0) return r;
    FireChange(panel, control);
    return 0;
}

int UserSelectIndex(int panel, int control, int index) {
    Control* c = C(P(panel), control);
    if (!c) return P(panel) ? UiErrBadControl : UiErrBadPanel;
    if (!c->holder || !c->holder->isEnabled()) return UiErrBadAttribute;
    int before = -1;
    GetCtrlIndex(panel, control, before);
    int r = SetCtrlIndex(panel, control, index);
    if (r != 0) return r;
    if (index != before) Fire(panel, control, EventValueChanged);
    Fire(panel, control, EventCommit);
    return 0;
}

namespace {

void KeyToQt(int key, int& qtKey, Qt::KeyboardModifiers& mods, QString& text) {
    mods = Qt::NoModifier;
    if (key & UiKeyModShift) mods |= Qt::ShiftModifier;
    if (key & UiKeyModCtrl) mods |= Qt::ControlModifier;
    if (key & UiKeyModAlt) mods |= Qt::AltModifier;
    int base = key & (UiKeyVirtualMask | UiKeyAsciiMask);
    text.clear();
    switch (base) {
        case UiKeyBackspace:
            qtKey = Qt::Key_Backspace;
            return;
        case UiKeyDelete:
            qtKey = Qt::Key_Delete;
            return;
        case UiKeyInsert:
            qtKey = Qt::Key_Insert;
            return;
        case UiKeyLeft:
            qtKey = Qt::Key_Left;
            return;
        case UiKeyRight:
            qtKey = Qt::Key_Right;
            return;
        case UiKeyUp:
            qtKey = Qt::Key_Up;
            return;
        case UiKeyDown:
            qtKey = Qt::Key_Down;
            return;
        case UiKeyHome:
            qtKey = Qt::Key_Home;
            return;
        case UiKeyEnd:
            qtKey = Qt::Key_End;
            return;
        case UiKeyEnter:
            qtKey = Qt::Key_Return;
            return;
        case UiKeyEscape:
            qtKey = Qt::Key_Escape;
            return;
        case UiKeyTab:
            qtKey = Qt::Key_Tab;
            return;
        default:
            break;
    }
    if (base >= UiKeyF1 && base <= UiKeyF1 + 11 * 0x100 && (base & 0xFF) == 0) {
        qtKey = Qt::Key_F1 + (base - UiKeyF1) / 0x100;
        return;
    }
    QChar ch(base & 0xFF);
    qtKey = ch.toUpper().unicode();
    if (!(mods & (Qt::ControlModifier | Qt::AltModifier))) text = ch;
}

}  // namespace

int UserKey(int panel, int control, int key) {
    Control* c = C(P(panel), control);
    if (!c) return P(panel) ? UiErrBadControl : UiErrBadPanel;
    int qtKey;
    Qt::KeyboardModifiers mods;
    QString text;
    KeyToQt(key, qtKey, mods, text);
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QCoreApplication::sendEvent(c->body, &press);
    return 0;
}

int UserClosePanel(int panel) {
    if (!P(panel)) return UiErrBadPanel;
    FirePanel(panel, EventClose);
    return 0;
}

int UserPressKeyOnPanel(int panel, int key) {
    if (!P(panel)) return UiErrBadPanel;
    FirePanel(panel, EventKeyPress, key);
    return 0;
}

void* CtrlWidget(int panel, int control) {
    Control* c = C(P(panel), control);
    return c ? c->body : nullptr;
}

void* PanelWindow(int panel) {
    Panel* p = P(panel);
    return p ? static_cast<QWidget*>(p->widget) : nullptr;
}

int LoadedPanelCount() {
    int n = 0;
    for (const auto& p : gPanels)
        if (p) ++n;
    return n;
}
