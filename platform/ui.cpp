// SPDX-License-Identifier: GPL-3.0-or-later
// Panels and controls over Qt Widgets. Each loaded panel keeps its controls in a table indexed
// by control id, so the hot calls (a value read, a timer query) are an index and a widget call.
// What a control does by its kind goes through its row of the kind table (ui_internal.h); what
// every control shares (its holder and label, geometry, dimming, visibility, colours, focus) is
// here.
#include "ui.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "resource.h"
#include "scheduler.h"
#include "serial.h"
#include "tr.h"
#include "ui_internal.h"
#include "widgets.h"

namespace ui {

// The panel table, indexed by handle. LoadPanel appends an entry and DestroyPanel empties it
// without erasing it, so a handle is not given out twice and a stale one finds null instead of
// another panel. Because the entries are pointers, a Panel keeps its address when loading another
// panel makes the vector grow.
std::vector<std::unique_ptr<Panel>> gPanels(1);  // handle 0 is never used
// Handle of the panel last displayed, activated or given the keyboard focus. Hiding or destroying
// that panel passes the role to its parent, which is 0 for a window of its own.
int gActivePanel = 0;
// When set, a callback name in a resource that nobody registered leaves the callback null;
// otherwise it makes the load fail.
bool gAllowUnregistered = false;

// Null for 0, a negative handle, one past the table and a discarded panel alike, so callers need a
// single test.
Panel* FindPanel(int handle) {
    if (handle <= 0 || handle >= static_cast<int>(gPanels.size())) return nullptr;
    return gPanels[handle].get();
}

// Looks the id up in byId, which holds the index into controls or -1 for an id the panel does not
// use. A null panel is accepted, so the result of FindPanel can be passed straight in. The pointer
// returned stays good until the panel is destroyed, because controls is sized once, in LoadPanel.
Control* FindCtrl(Panel* p, int id) {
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

// Colours travel through the attribute calls as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue
// 0. Bits above the lowest 24 are ignored.
QColor ColorFromInt(int rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int IntFromColor(const QColor& c) {
    return (c.red() << 16) | (c.green() << 8) | c.blue();
}

// A key that is present but does not parse gives the fallback as well, without a message.
int KeyInt(const ResourceControl& d, std::string_view key, int fallback) {
    const std::string* v = d.Find(key);
    int n = 0;
    return v && ParseResourceInt(*v, &n) ? n : fallback;
}

double KeyDouble(const ResourceControl& d, std::string_view key, double fallback) {
    const std::string* v = d.Find(key);
    double x = 0;
    return v && ParseResourceNumber(*v, &x) ? x : fallback;
}

// A key that is present with an empty text gives that empty text, not the fallback; the fallback
// is for a missing key.
std::string KeyText(const ResourceControl& d, std::string_view key, std::string_view fallback) {
    const std::string* v = d.Find(key);
    return v ? *v : std::string(fallback);
}

QColor KeyColor(const ResourceControl& d, std::string_view key, QColor fallback) {
    const std::string* v = d.Find(key);
    if (!v || !IsResourceColor(*v)) return fallback;
    return QColor(Q(*v));
}

QFont MonoFont() {
    QFont f("DejaVu Sans Mono");
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(9);
    return f;
}

// Has the shape of a kind's setInt, for a control that takes no number: the value is refused and
// the control stays as it was.
int RefuseNumber(Control&, int) {
    return UiErrBadValue;
}

bool AlwaysInput(const Control&) {
    return true;
}

// Delivers an event to a control's callback and returns the callback's answer, or 0 when the
// panel, the control or the callback is missing.
int Fire(int panel, int control, int event, int d1, int d2) {
    // Whatever a user's action sets off may give a sleeping cycle work. A timer's tick does not
    // wake it: every timer ticks several times a second, and what gives the cycle work (a job
    // queued, input, an answer window run out) wakes it itself.
    if (event != EventTimerTick) sched::WakeAll();
    Control* c = FindCtrl(FindPanel(panel), control);
    if (!c || !c->callback) return 0;
    // The callback may discard its own panel, so neither c nor the panel may be used after this
    // call.
    return c->callback(panel, control, event, c->callbackData, d1, d2);
}

// The panel's counterpart of Fire. It wakes the cycles for every event, since timer ticks do not
// come this way.
int FirePanel(int panel, int event, int d1, int d2) {
    sched::WakeAll();
    Panel* p = FindPanel(panel);
    if (!p || !p->callback) return 0;
    return p->callback(panel, event, p->callbackData, d1, d2);
}

// One change by the user gives two events, the new value first and then the commit. Fire looks the
// control up again for the second, so a callback that discards the panel on the first event is not
// followed into a dead control.
void FireChange(int panel, int control) {
    Fire(panel, control, EventValueChanged);
    Fire(panel, control, EventCommit);
}

// Builds the tip from c.tip plus the range of a spin box as it is at this moment, so it has to run
// again after a change of limits, base or decimals. The range is not stored in c.tip; otherwise
// each run would add another one.
void ApplyToolTip(Control& c) {
    QString text = Q(c.tip);
    QString range;
    if (auto* i = qobject_cast<QSpinBox*>(c.body)) {
        const int base = i->displayIntegerBase();
        const QString prefix = base == 16 ? "0x" : "";
        // A hexadecimal box from 0 to 255 gives "Range 0x0 to 0xFF". The digits are put in upper
        // case before the prefix is joined on, which keeps the x small; %1 stands twice in the
        // text because both limits carry the prefix.
        range = QString::fromUtf8(Tr("platform", "Range %1%2 to %1%3"))
                    .arg(prefix, QString::number(i->minimum(), base).toUpper(),
                         QString::number(i->maximum(), base).toUpper());
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(c.body)) {
        range = QString::fromUtf8(Tr("platform", "Range %1 to %2"))
                    .arg(QString::number(d->minimum(), 'f', d->decimals()),
                         QString::number(d->maximum(), 'f', d->decimals()));
    }
    if (!range.isEmpty()) text = text.isEmpty() ? range : text + "\n" + range;
    // The holder gets the tip too, so it also shows over the label beside the control.
    if (c.holder) c.holder->setToolTip(text);
    if (c.body) c.body->setToolTip(text);
}

}  // namespace ui

using namespace ui;

namespace {

// Callbacks by the name a resource file uses for them. LoadPanel copies the function pointer into
// the panel or control, so a name must be registered before the load, and registering it again
// affects later loads only.
std::map<std::string, CtrlCallback, std::less<>> gCtrlCallbacks;
std::map<std::string, PanelCallback, std::less<>> gPanelCallbacks;
// Parsed resource files by resolved path. An entry stays for the life of the program, so an edit
// to the file on disk is not seen after its first successful load. A file that failed to parse is
// not entered and is read again at the next attempt.
std::map<std::string, ResourceFile, std::less<>> gResourceCache;
bool gInitDone = false;
// Why the last LoadPanel failed, for LoadPanelError; a successful load empties it.
std::string gLoadError;

void OnTimer(int panel, int control) {
    Fire(panel, control, EventTimerTick);
}

// The panel and control a widget belongs to, from the properties set at load time.
bool Locate(QWidget* w, int& panel, int& control) {
    // Control -1 means the widget lies in a panel but in none of its controls, for example the
    // panel widget itself.
    panel = 0;
    control = -1;
    // Climbs from the widget outwards. The innermost control id wins, and the first panel met ends
    // the search, so a widget in a child panel is counted to the child and not to the panel behind
    // it.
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
    // Without an application object nothing is marked as done, so a later call can still make the
    // connections. The flag keeps the focus handler from being connected twice, as several entry
    // points call this.
    if (gInitDone || !qApp) return;
    gInitDone = true;
    sched::SetFireHandler(OnTimer);
    // Input or a failure on a port wakes a sleeping cycle at once rather than one interval on:
    // a reply reaches its handler as soon as the event loop has taken it in.
    SetComWakeHandler(sched::WakeAllNow);
    QObject::connect(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        int panel, control;
        // now is null when the application loses the focus to another program. The records are
        // left alone then, so the last active panel and control are still known on return.
        if (now && Locate(now, panel, control)) {
            gActivePanel = panel;
            Panel* p = FindPanel(panel);
            if (p && control >= 0) p->activeCtrl = control;
            // Remembers the cell of a grid that had the focus last; StopTarget sends Tab back to
            // it.
            if (Control* c = FindCtrl(p, control); c && c->grid >= 0)
                p->gridCurrent[static_cast<size_t>(c->grid)] = control;
        }
    });
}

// Applies the resource keys that controls with a widget share. It needs the finished body, since
// the tool tip reads the limits the kind has set there.
void ApplyCommonKeys(Control& c) {
    const ResourceControl& d = c.def;
    // The name for screen readers falls back step by step: the access key, then the label, then
    // the control's name in the resource.
    std::string access = KeyText(d, "access", KeyText(d, "label"));
    if (access.empty()) access = c.def.name;
    c.holder->setAccessibleName(Q(access));
    // Disabling the holder takes the label and the body with it, so both look dimmed.
    if (KeyInt(d, "dimmed", 0)) c.holder->setEnabled(false);
    if (!KeyInt(d, "visible", 1)) c.holder->hide();
    c.body->setAccessibleName(Q(access));
    c.tip = KeyText(d, "tooltip");
    ApplyToolTip(c);
}

// Drawn faded or not: the indicators that paint themselves go pale, anything else is drawn
// half transparent. Input is not affected.
void SetFaded(Control& c, bool faded) {
    // Without this test a repeated call would build a new opacity effect each time.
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
        // The widget owns its effect and deletes the old one when another, or null, is set, so
        // nothing has to be freed here.
        c.body->setGraphicsEffect(effect);
    } else {
        c.body->setGraphicsEffect(nullptr);
    }
}

// Sets the control's value from its resource default, without events.
void ApplyDefault(Control& c) {
    if (!c.body || !c.kind->setDefault) return;
    // A change made by the program must not look like one made by the user, so the body's signals
    // are held back until the function ends.
    QSignalBlocker block(c.body);
    c.kind->setDefault(c);
}

// Builds one control inside its panel: the kind's body in a holder with its label, placed and
// sized as the resource says. Returns false when a callback it names is not registered.
bool BuildControl(Panel& p, Control& c, std::string& error) {
    const ResourceControl& d = c.def;
    const ControlKind* kind = FindKind(d.kind);
    if (!kind) {
        error = "line " + std::to_string(d.line) + ": unknown control kind '" + d.kind + "'";
        return false;
    }
    c.kind = kind;
    c.panel = p.handle;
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
    // A control without a widget, such as one that only carries a timer, gets no holder, body or
    // label. Code that walks over the controls must therefore test these for null.
    if (kind->flags & KindNoWidget) {
        kind->build(c, nullptr);
        return true;
    }
    const int top = p.widget->titleHeight();
    std::string labelText = KeyText(d, "label");
    std::string labelPos = KeyText(d, "labelpos", kind->labelPos);
    // Such a kind shows the label text itself; a second label beside it would repeat the text.
    if (kind->flags & KindOwnLabel) labelPos = "none";
    auto* holder = new QWidget(p.widget);
    c.holder = holder;
    holder->setProperty("zanCtrl", c.id);
    QWidget* body = kind->build(c, holder);
    c.body = body;
    body->setProperty("zanCtrl", c.id);
    RegisterAccess(c);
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
    const bool compact = kind->flags & KindCompact;
    // The order of the calls decides which side the label stands on, and the last argument decides
    // who gets spare width. With a compact control and its label on the left the label has 1 and
    // the body 0, so the body keeps its size at the right edge.
    if (c.label && labelPos == "top") layout->addWidget(c.label);
    if (c.label && labelPos == "left") layout->addWidget(c.label, compact ? 1 : 0);
    layout->addWidget(body, compact && labelPos == "left" ? 0 : 1);
    if (c.label && labelPos == "right") layout->addWidget(c.label, 1);
    if (kind->flags & KindMiddle) layout->setAlignment(body, Qt::AlignVCenter);
    ApplyDefault(c);
    int w = KeyInt(d, "width", kind->width);
    int h = KeyInt(d, "height", kind->height);
    // The standard height of a kind with its label on top includes 20 pixels for that label.
    // Without a label they are taken off, so a standard height of 50 becomes 30; a height written
    // in the resource is used as it stands.
    if ((labelPos == "none" || labelText.empty()) && kind->labelPos == std::string("top") &&
        !d.Find("height"))
        h -= 20;
    // Positions in the resource count from below the panel's title bar, those of the widget from
    // the panel's top edge, hence the added title height.
    holder->setGeometry(KeyInt(d, "x", 0), KeyInt(d, "y", 0) + top, w, h);
    layout->activate();  // sizes are known before the panel is first shown (text box lines)
    ApplyCommonKeys(c);
    // Decorations go behind their siblings, so that they neither cover controls nor catch their
    // clicks.
    if (kind->flags & KindDecoration) holder->lower();
    if (KeyInt(d, "visible", 1)) holder->show();  // visible=0 starts hidden
    return true;
}

// Whether a control can take the focus from the keyboard now.
bool TakesFocus(const Control& c) {
    // Visibility here is the real one on the screen: in a panel that is hidden no control
    // qualifies, so a panel must be shown before its stops are looked for.
    return c.body && c.body->isVisible() && c.body->isEnabled() &&
           (c.body->focusPolicy() & Qt::TabFocus);
}

// The widget inside the panel that has its window's focus, or null. The window remembers it even
// while another window is active. A widget of a child panel counts for the parent too; ControlOf
// sorts that out by comparing handles.
QWidget* FocusOwner(const Panel& p) {
    QWidget* f = p.widget->window()->focusWidget();
    return f && p.widget->isAncestorOf(f) ? f : nullptr;
}

// The control of panel p that holds widget w, or null.
Control* ControlOf(Panel& p, QWidget* w) {
    int panel = 0, control = -1;
    if (!w || !Locate(w, panel, control) || panel != p.handle) return nullptr;
    return FindCtrl(&p, control);
}

// The widget a stop gives the focus to: the control itself or, for a grid, its current cell,
// else its first cell that can take it. Null when the stop cannot take the focus now.
QWidget* StopTarget(Panel& p, Control& c) {
    if (c.grid < 0) return TakesFocus(c) ? c.body : nullptr;
    const size_t g = static_cast<size_t>(c.grid);
    // The remembered cell is -1 until a cell has had the focus, and FindCtrl answers null for it,
    // which leads on to the first cell that can take the focus.
    if (Control* cur = FindCtrl(&p, p.gridCurrent[g]); cur && TakesFocus(*cur)) return cur->body;
    for (int id : p.grids[g])
        if (Control* cell = FindCtrl(&p, id); cell && TakesFocus(*cell)) return cell->body;
    return nullptr;
}

// Tab within a panel: the stops in the panel's order, a grid counted once, from the stop that
// has the focus on, round to the first again. Controls of other panels (a child panel over
// this one) are never stops of this one.
bool MoveFocus(int handle, bool next) {
    Panel* p = FindPanel(handle);
    if (!p) return false;
    struct Stop {
        Control* c;
        QWidget* target;
    };
    std::vector<Stop> stops;
    std::vector<bool> gridSeen(p->grids.size(), false);
    for (int id : p->tabOrder) {
        Control* c = FindCtrl(p, id);
        if (!c) continue;
        if (c->grid >= 0) {
            if (gridSeen[static_cast<size_t>(c->grid)]) continue;
            gridSeen[static_cast<size_t>(c->grid)] = true;
        }
        // Stops that are hidden, disabled or otherwise unable to take the focus drop out here, so
        // the step below cannot land on one.
        if (QWidget* t = StopTarget(*p, *c)) stops.push_back({c, t});
    }
    if (stops.empty()) return false;
    const Control* now = ControlOf(*p, FocusOwner(*p));
    int at = -1;
    // A grid is represented in stops by the first of its cells in tab order, while the focus may
    // be on another cell, so grids are compared by number and not by control.
    for (size_t i = 0; i < stops.size() && now; ++i)
        if (stops[i].c == now || (now->grid >= 0 && stops[i].c->grid == now->grid))
            at = static_cast<int>(i);
    const int n = static_cast<int>(stops.size());
    // Adding n - 1 steps back without going negative: with three stops, back from 0 gives (0 + 2)
    // % 3 = 2, and forward from 2 gives 0. When no stop has the focus, forward begins at the first
    // and backward at the last.
    const int to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    stops[static_cast<size_t>(to)].target->setFocus(next ? Qt::TabFocusReason
                                                         : Qt::BacktabFocusReason);
    return true;
}

// An arrow key on a grid cell: the focus goes to the nearest cell that way, one in the same
// row or column before one off it.
bool MoveInGrid(int handle, int control, int key) {
    Panel* p = FindPanel(handle);
    Control* from = FindCtrl(p, control);
    if (!from || from->grid < 0) return false;
    const QPoint o = from->holder->geometry().center();
    // The direction as a unit vector. A key that is no arrow leaves both parts 0, so no cell lies
    // that way and the function returns false.
    const int dx = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    const int dy = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
    Control* best = nullptr;
    long bestScore = 0;
    for (int id : p->grids[static_cast<size_t>(from->grid)]) {
        Control* c = FindCtrl(p, id);
        if (!c || c == from || !TakesFocus(*c)) continue;
        const QPoint d = c->holder->geometry().center() - o;
        // The distance between the centres, split into the part in the arrow's direction and the
        // part sideways to it. For the right arrow these are the difference in x and the size of
        // the difference in y.
        const int along = d.x() * dx + d.y() * dy;
        const int across = std::abs(d.x() * dy + d.y() * dx);
        // Cells behind, or ahead by no more than 4 pixels, do not count as lying that way; this
        // keeps slightly uneven cells of one column from being reached with left or right.
        if (along <= 4) continue;
        // Being off the line costs four times as much as distance along it. A cell 30 to the right
        // and 10 down scores 30 + 40 = 70, so one 60 to the right in the same row wins with 60.
        const long score = along + 4L * across;
        if (!best || score < bestScore) {
            best = c;
            bestScore = score;
        }
    }
    if (!best) return false;
    best->body->setFocus(Qt::OtherFocusReason);
    return true;
}

void SetOrder(Panel& p) {
    // Keyboard focus follows the layout: group by group, as the frames stand in columns (left
    // column first, top to bottom), and inside a group row by row, left to right. A control
    // outside every frame is a group of its own.
    std::vector<QRect> frames;
    for (auto& c : p.controls)
        if ((c.kind->flags & KindGroups) && c.holder) frames.push_back(c.holder->geometry());
    // The smallest frame that contains the centre of r, so in nested frames the inner one counts.
    // Without such a frame r itself comes back, which makes the control a group of its own; best
    // == r therefore means that none was found yet.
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
        // Integer division makes fixed steps: left edges 40 and 59 both give column 2, 60 gives
        // column 3. Likewise tops 100 and 109 are both row 10, and then the left edge decides.
        return std::make_tuple(e.group.left() / 20, e.group.top(), e.r.top() / 10, e.r.left());
    };
    // Controls with equal keys keep the order they have in the resource.
    std::stable_sort(order.begin(), order.end(),
                     [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].c->body, order[i].c->body);
    // The cells a person can click in one group form a grid, one stop for Tab.
    p.tabOrder.clear();
    p.grids.clear();
    std::vector<QRect> gridGroups;
    for (const Entry& e : order) {
        p.tabOrder.push_back(e.c->id);
        if (!(e.c->kind->flags & KindGridCell)) continue;
        // Cells belong to one grid when their group rectangles are equal. Grids are numbered as
        // they first appear in the order, and that number indexes both grids and gridCurrent. A
        // cell outside the frames becomes a grid of one.
        auto at = std::find(gridGroups.begin(), gridGroups.end(), e.group);
        if (at == gridGroups.end()) {
            gridGroups.push_back(e.group);
            p.grids.emplace_back();
            at = gridGroups.end() - 1;
        }
        e.c->grid = static_cast<int>(at - gridGroups.begin());
        p.grids[static_cast<size_t>(e.c->grid)].push_back(e.c->id);
    }
    p.gridCurrent.assign(p.grids.size(), -1);
    // The handlers keep the handle and the id, not pointers. If a key still arrives after the
    // panel is discarded, the lookup finds nothing and the handler returns false.
    const int handle = p.handle;
    for (size_t g = 0; g < p.grids.size(); ++g) {
        for (int id : p.grids[g]) {
            if (auto* led = qobject_cast<LedWidget*>(FindCtrl(&p, id)->body))
                led->onArrow = [handle, id](int arrow) { return MoveInGrid(handle, id, arrow); };
        }
    }
    p.widget->onTab = [handle](bool next) { return MoveFocus(handle, next); };
}

// A window that is resized: each control follows the change since the last layout as its
// FollowBits say, so a control the program moved keeps its own offset.
void FollowWindowSize(int handle) {
    Panel* p = FindPanel(handle);
    if (!p) return;
    // With 800 laid out and the window now 860 wide, dw is 60: a control that follows in x moves
    // from 500 to 560, one that follows in width grows from 200 to 260. Shrinking gives negative
    // differences and undoes this.
    const int dw = p->widget->width() - p->laidWidth;
    const int dh = p->widget->height() - p->laidHeight;
    if (dw == 0 && dh == 0) return;
    // Noted before the controls are moved, so the next call applies only what has changed since
    // this one.
    p->laidWidth += dw;
    p->laidHeight += dh;
    for (auto& c : p->controls) {
        if (!c.holder || !c.follows) continue;
        QRect r = c.holder->geometry();
        if (c.follows & FollowX) r.translate(dw, 0);
        if (c.follows & FollowY) r.translate(0, dh);
        if (c.follows & FollowW) r.setWidth(r.width() + dw);
        if (c.follows & FollowH) r.setHeight(r.height() + dh);
        c.holder->setGeometry(r);
    }
}

// Makes a loaded window resizable. The control that grow names takes the extra size, the
// others follow it by where they stand: right of it they move right, below it they move down,
// across its whole width or height they stretch. The smallest size is the resource's when a
// control grows, and otherwise what the controls need with a margin.
bool SetUpResizing(Panel& p, int width, int height, std::string& error) {
    // The panel's keys are put into a control's structure because the Key functions read from one.
    ResourceControl pk;
    pk.keys = p.def.keys;
    const std::string grow = KeyText(pk, "grow");
    Control* g = nullptr;
    for (auto& c : p.controls)
        if (!grow.empty() && c.def.name == grow) g = &c;
    // A control without a widget cannot grow either and is refused like an unknown name.
    if (!grow.empty() && (!g || !g->holder)) {
        error = "line " + std::to_string(p.def.line) + ": grow names no control of the panel";
        return false;
    }
    QSize least(width, height);
    if (g) {
        constexpr int tol = 12;  // pixels: what counts as standing at an edge
        const QRect gr = g->holder->geometry();
        for (auto& c : p.controls) {
            if (!c.holder) continue;
            if (&c == g) {
                c.follows = FollowW | FollowH;
                continue;
            }
            const QRect r = c.holder->geometry();
            // Each direction is judged by itself. If the growing control spans x 100 to 499, one
            // starting at 490 stands right of it and moves (490 is at least 487), one from 110 to
            // 490 covers its width and stretches, and one from 100 to 250 keeps its place in x.
            if (r.left() >= gr.right() - tol) {
                c.follows |= FollowX;
            } else if (r.left() <= gr.left() + tol && r.right() >= gr.right() - tol) {
                c.follows |= FollowW;
            }
            if (r.top() >= gr.bottom() - tol) {
                c.follows |= FollowY;
            } else if (r.top() <= gr.top() + tol && r.bottom() >= gr.bottom() - tol) {
                c.follows |= FollowH;
            }
        }
    } else {
        QRect all;
        for (auto& c : p.controls)
            if (c.holder) all |= c.holder->geometry();
        constexpr int margin = 6;
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to get a width: a
        // last pixel at 593 gives 593 + 1 + 6 = 600. The smallest size is kept from exceeding the
        // size the resource asks for.
        least =
            QSize(qMin(width, all.right() + 1 + margin), qMin(height, all.bottom() + 1 + margin));
    }
    p.laidWidth = width;
    p.laidHeight = height;
    p.widget->setMinimumSize(least);
    p.widget->resize(width, height);
    const int handle = p.handle;
    // Set after the first resize, when the laid out size is already recorded, so that bringing the
    // window to its initial size does not shift the controls.
    p.widget->onResize = [handle] { FollowWindowSize(handle); };
    return true;
}

// Takes a panel down together with its child panels. LoadPanel also uses it to clear away a panel
// that could not be completed, so it must cope with controls that were not built yet.
void DestroyPanel(int handle) {
    Panel* p = FindPanel(handle);
    if (!p) return;
    // A copy, because each child removes itself from p->children while this loop runs.
    std::vector<int> children = p->children;
    for (int ch : children) DestroyPanel(ch);
    for (auto& c : p->controls)
        if (c.timer >= 0) sched::Destroy(c.timer);
    if (Panel* parent = FindPanel(p->parent)) {
        auto& v = parent->children;
        v.erase(std::remove(v.begin(), v.end(), handle), v.end());
    }
    if (gActivePanel == handle) gActivePanel = p->parent;
    PanelWidget* w = p->widget;
    w->hide();
    w->setParent(nullptr);
    // Deleted later, from the event loop: the panel may be discarded by a callback that one of its
    // own widgets is still in the middle of calling.
    w->deleteLater();
    // Last, since it frees the Panel that p points to. The slot itself stays, so other handles
    // keep their meaning.
    gPanels[handle].reset();
}

}  // namespace

void RegisterCtrlCallback(std::string_view name, CtrlCallback callback) {
    gCtrlCallbacks[std::string(name)] = callback;
}
void RegisterPanelCallback(std::string_view name, PanelCallback callback) {
    gPanelCallbacks[std::string(name)] = callback;
}

// --- Start, loop, end -------------------------------------------------------------------------

int InitUserInterface(int& argc, char** argv) {
    // An application object that already exists is used as it is; the style and font below are set
    // on it all the same.
    if (!qApp) {
#ifndef _WIN32
        ui::EnsureRuntimeFolder();
#endif
        // Not deleted, so it lives until the process ends. QApplication keeps referring to argc
        // and argv, which is why argc comes in by reference and both must outlive it.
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

// Runs the event loop until QuitUserInterface is called and returns the code given there.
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
    // Loads one panel and returns its handle, or a negative-style error code from the UiErr set or
    // the parser, with the reason in gLoadError for failures found in the resource. The checks
    // that need no panel come first; once the table has an entry, a failure has to go through
    // DestroyPanel. The panel stays hidden until DisplayPanel.
    if (!qApp) return UiErrNotInitialised;
    EnsureInit();
    Panel* parentPanel = nullptr;
    if (parent != 0 && !(parentPanel = FindPanel(parent))) {
        gLoadError = "no parent panel " + std::to_string(parent);
        return UiErrBadPanel;
    }
    std::string path = ResourcePath(file);
    auto it = gResourceCache.find(path);
    if (it == gResourceCache.end()) {
        ResourceFile rf;
        std::string error;
        int r = ParseResourceFile(path, rf, error);
        if (r != 0) {
            gLoadError = error;
            qWarning("%s", error.c_str());
            return r;
        }
        it = gResourceCache.emplace(path, std::move(rf)).first;
    }
    const ResourcePanel* def = it->second.FindPanel(panelId);
    if (!def) {
        gLoadError = path + ": no panel with id " + std::to_string(panelId);
        return UiErrNoSuchPanel;
    }
    // The file is kept as written; each panel loaded takes the texts of the language of now.
    ResourcePanel translated = *def;
    TranslateResourcePanel(translated);
    def = &translated;
    PanelCallback pcb = nullptr;
    if (const std::string* cb = def->Find("callback")) {
        auto found = gPanelCallbacks.find(*cb);
        if (found != gPanelCallbacks.end()) {
            pcb = found->second;
        } else if (!gAllowUnregistered) {
            gLoadError = path + ": line " + std::to_string(def->line) + ": panel callback '" + *cb +
                         "' is not registered";
            qWarning("%s", gLoadError.c_str());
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
        // A child is placed below its parent's title bar and made higher by its own, so the width
        // and height in the resource describe the area for controls. With a bar of 24 pixels, y=10
        // and height=200 become 34 and 224.
        p.widget->setGeometry(KeyInt(pk, "x", 0),
                              KeyInt(pk, "y", 0) + parentPanel->widget->titleHeight(), w,
                              h + p.widget->titleHeight());
        parentPanel->children.push_back(handle);
    } else {
        p.widget->resize(w, h);
    }
    p.widget->hide();
    // The handlers carry the handle, so an event that arrives after the panel is discarded finds
    // no panel and does nothing.
    p.widget->onClose = [handle] { FirePanel(handle, EventClose); };
    p.widget->onKey = [handle](QKeyEvent* e) {
        int key = UiKeyFromEvent(e);
        // Keys that have no code of their own give 0 and are not reported.
        if (key) FirePanel(handle, EventKeyPress, key);
    };
    int maxId = 0;
    for (const auto& cd : def->controls) maxId = std::max(maxId, cd.id);
    // Ids 1, 2 and 5 need six entries, of which 0, 3 and 4 stay -1.
    p.byId.assign(static_cast<size_t>(maxId) + 1, -1);
    // Sized before the first control is built and not changed afterwards: adding one later could
    // move the others and leave pointers to them dangling.
    p.controls.resize(def->controls.size());
    for (size_t i = 0; i < def->controls.size(); ++i) {
        p.controls[i].id = def->controls[i].id;
        p.controls[i].def = def->controls[i];
        p.byId[def->controls[i].id] = static_cast<int>(i);
    }
    for (auto& c : p.controls) {
        std::string error;
        if (!BuildControl(p, c, error)) {
            gLoadError = path + ": " + error;
            qWarning("%s", gLoadError.c_str());
            DestroyPanel(handle);
            // The code is chosen by the wording of BuildControl's message, so a rewording there
            // must keep the word "callback" in the message for an unregistered one.
            return error.find("callback") != std::string::npos ? UiErrCallback : UiErrSyntax;
        }
    }
    // Only a window of its own follows a change of size; the controls of a child panel stay where
    // the resource puts them.
    if (!child) {
        std::string error;
        if (!SetUpResizing(p, w, h, error)) {
            gLoadError = path + ": " + error;
            qWarning("%s", gLoadError.c_str());
            DestroyPanel(handle);
            return UiErrSyntax;
        }
    }
    // Needs the controls built and in place, as the order is worked out from their geometry.
    SetOrder(p);
    gLoadError.clear();
    return handle;
}

int DisplayPanel(int panel) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    // Shown before the focus is dealt with, because a hidden control is not accepted as a stop.
    p->widget->show();
    p->widget->raise();
    if (!p->parent) p->widget->activateWindow();
    gActivePanel = panel;
    // If the focus is already inside the child panel, displaying it again leaves the focus and the
    // remembered way back untouched.
    if (p->parent && !FocusOwner(*p)) {
        // A child panel in front takes the keyboard focus: back on the control that had it,
        // else on its first stop. Where the focus was goes back to it when the panel closes.
        p->returnFocus = p->widget->window()->focusWidget();
        Control* last = FindCtrl(p, p->activeCtrl);
        if (QWidget* t = last ? StopTarget(*p, *last) : nullptr)
            t->setFocus(Qt::OtherFocusReason);
        else
            MoveFocus(panel, true);
    }
    return 0;
}

int HidePanel(int panel) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    // Asked before hiding, as hiding moves the focus out of the panel. Without the focus in it,
    // hiding a panel must not pull the focus away from where the user is working.
    const bool hadFocus = FocusOwner(*p) != nullptr;
    Panel* under = FindPanel(p->parent);
    const int underLast = under ? under->activeCtrl : -1;  // before hiding moves the focus on
    p->widget->hide();
    if (gActivePanel == panel) gActivePanel = p->parent;
    if (hadFocus && p->parent) {
        // The focus goes back where it was before the panel was shown, or else to the panel
        // behind it.
        QWidget* back = p->returnFocus;
        p->returnFocus = nullptr;
        // A widget that was hidden or disabled in the meantime cannot take the focus back; then
        // the parent's last active control is tried, and after it the parent's first stop.
        if (back && back->isVisible() && back->isEnabled()) {
            back->setFocus(Qt::OtherFocusReason);
        } else if (under) {
            Control* last = FindCtrl(under, underLast);
            QWidget* t = last ? StopTarget(*under, *last) : nullptr;
            if (t)
                t->setFocus(Qt::OtherFocusReason);
            else
                MoveFocus(p->parent, true);
        }
    }
    return 0;
}

int DiscardPanel(int panel) {
    if (!FindPanel(panel)) return UiErrBadPanel;
    DestroyPanel(panel);
    return 0;
}

int DefaultPanel(int panel) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    // Goes through ApplyDefault, so no events are fired and controls without a widget are passed
    // over.
    for (auto& c : p->controls) ApplyDefault(c);
    return 0;
}

int DefaultCtrl(int panel, int control) {
    return WithControl(panel, control, [](Panel&, Control& c) {
        ApplyDefault(c);
        return 0;
    });
}

int SetPanelAttribute(int panel, int attr, int value) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    switch (attr) {
        case AttrVisible:
            // Goes through the two functions so that the active panel and the keyboard focus are
            // handled as well.
            return value ? DisplayPanel(panel) : HidePanel(panel);
        case AttrLeft:
            p->widget->move(value, p->widget->y());
            return 0;
        case AttrTop:
            // Counted from the top of the parent widget, its title bar included, unlike y in the
            // resource: a child with y=10 under a bar of 24 pixels has 34 here.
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
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    if (attr != AttrTitle) return UiErrBadAttribute;
    p->widget->setTitle(Q(value));
    return 0;
}

int GetPanelAttribute(int panel, int attr, int& value) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    switch (attr) {
        case AttrVisible:
            // Tells whether the panel is really on show, so a child of a hidden parent gives 0.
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
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    if (attr != AttrTitle) return UiErrBadAttribute;
    value = S(p->widget->title());
    return 0;
}

int GetActivePanel() {
    return FindPanel(gActivePanel) ? gActivePanel : 0;
}

int SetActivePanel(int panel) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    gActivePanel = panel;
    // Raises the panel but does not show a hidden one, and leaves the focus inside the window as
    // it is.
    p->widget->raise();
    if (!p->parent) p->widget->activateWindow();
    return 0;
}

int GetActiveCtrl(int panel) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    return p->activeCtrl > 0 ? p->activeCtrl : UiErrBadControl;
}

int SetActiveCtrl(int panel, int control) {
    return WithControl(panel, control, [&](Panel& p, Control& c) {
        // Recorded even if the control cannot take the focus now, for example in a hidden panel;
        // DisplayPanel then tries this control first.
        p.activeCtrl = control;
        if (c.body) c.body->setFocus(Qt::OtherFocusReason);
        return 0;
    });
}

bool IsPanelVisible(int panel) {
    Panel* p = FindPanel(panel);
    return p && p->widget->isVisible();
}

const std::string& LoadPanelError() {
    return gLoadError;
}

// --- Values -----------------------------------------------------------------------------------

int SetCtrlVal(int panel, int control, int value) {
    return WithControl(panel, control, [value](Panel&, Control& c) -> int {
        if (!c.kind->setInt) return UiErrBadAttribute;
        // Keeps a value set by the program from firing the user's events. A control without a
        // widget has a null body, which QSignalBlocker accepts.
        QSignalBlocker block(c.body);
        return c.kind->setInt(c, value);
    });
}

int SetCtrlVal(int panel, int control, double value) {
    return WithControl(panel, control, [value](Panel&, Control& c) -> int {
        // A kind without a setter for fractions gets the nearest whole number through the other
        // overload, halves rounded away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        if (!c.kind->setDouble)
            return SetCtrlVal(c.panel, c.id, static_cast<int>(std::lround(value)));
        QSignalBlocker block(c.body);
        return c.kind->setDouble(c, value);
    });
}

int SetCtrlVal(int panel, int control, std::string_view value) {
    return WithControl(panel, control, [value](Panel&, Control& c) -> int {
        if (!c.kind->setText) return UiErrBadValue;
        QSignalBlocker block(c.body);
        return c.kind->setText(c, value);
    });
}

int SetCtrlVal(int panel, int control, const char* value) {
    // Null counts as an empty text, because a string_view must not be made from a null pointer.
    return SetCtrlVal(panel, control, std::string_view(value ? value : ""));
}

int GetCtrlVal(int panel, int control, int& value) {
    return WithControl(panel, control, [&value](Panel&, Control& c) -> int {
        return c.kind->getInt ? c.kind->getInt(c, value) : UiErrBadValue;
    });
}

int GetCtrlVal(int panel, int control, double& value) {
    return WithControl(panel, control, [&value](Panel&, Control& c) -> int {
        if (c.kind->getDouble) return c.kind->getDouble(c, value);
        int v = 0;
        int r = c.kind->getInt ? c.kind->getInt(c, v) : UiErrBadValue;
        // Written on failure too, so the caller's variable is 0 when the kind has no whole number
        // to give; the return value tells the two cases apart.
        value = v;
        return r;
    });
}

int GetCtrlVal(int panel, int control, std::string& value) {
    return WithControl(panel, control, [&value](Panel&, Control& c) -> int {
        return c.kind->getText ? c.kind->getText(c, value) : UiErrBadValue;
    });
}

// --- Attributes -------------------------------------------------------------------------------

namespace {

// The attributes every control with a widget has.
int SetCommonAttribute(Control& c, int attr, int value) {
    QWidget* h = c.holder;
    switch (attr) {
        case AttrDimmed:
            h->setEnabled(value == 0);
            return 0;
        case AttrFaded:
            SetFaded(c, value != 0);
            return 0;
        case AttrVisible:
            h->setVisible(value != 0);
            return 0;
        case AttrLeft:
            h->move(value, h->y());
            return 0;
        case AttrTop:
            h->move(h->x(), value);
            return 0;
        case AttrWidth:
            h->resize(value, h->height());
            return 0;
        case AttrHeight:
            h->resize(h->width(), value);
            return 0;
        case AttrTextColor:
        case AttrTextBgColor: {
            QPalette pal = c.body->palette();
            QColor col = ColorFromInt(value);
            if (attr == AttrTextColor) {
                // Labels draw with WindowText and input fields with Text, so both are set and one
                // attribute serves either. The background pair below is Window and Base for the
                // same reason.
                pal.setColor(QPalette::WindowText, col);
                pal.setColor(QPalette::Text, col);
            } else {
                pal.setColor(QPalette::Window, col);
                pal.setColor(QPalette::Base, col);
                // Plain widgets do not paint their Window colour unless asked to, so without this
                // the new background might not show.
                c.body->setAutoFillBackground(true);
            }
            c.body->setPalette(pal);
            return 0;
        }
        default:
            return UiErrBadAttribute;
    }
}

int GetCommonAttribute(Control& c, int attr, int& value) {
    QWidget* h = c.holder;
    switch (attr) {
        case AttrDimmed:
            value = h->isEnabled() ? 0 : 1;
            return 0;
        case AttrFaded:
            value = c.faded ? 1 : 0;
            return 0;
        case AttrVisible:
            // The control's own setting, whether or not the panel is on show, so a control can be
            // asked about while its panel is hidden.
            value = h->isVisibleTo(h->parentWidget()) ? 1 : 0;
            return 0;
        case AttrLeft:
            value = h->x();
            return 0;
        case AttrTop:
            value = h->y();
            return 0;
        case AttrWidth:
            value = h->width();
            return 0;
        case AttrHeight:
            value = h->height();
            return 0;
        case AttrTextColor:
            value = IntFromColor(c.body->palette().color(QPalette::WindowText));
            return 0;
        case AttrTextBgColor:
            value = IntFromColor(c.body->palette().color(QPalette::Window));
            return 0;
        default:
            return UiErrBadAttribute;
    }
}

}  // namespace

int SetCtrlAttribute(int panel, int control, int attr, int value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (c.kind->setAttr) {
            QSignalBlocker block(c.body);
            int r = c.kind->setAttr(c, attr, value);
            // From a kind, UiErrBadAttribute means that it does not know the attribute, and the
            // common ones are tried next. Success or another error is final, so a kind must not
            // use this code for a bad value.
            if (r != UiErrBadAttribute) return r;
        }
        if (!c.holder) return UiErrBadAttribute;
        return SetCommonAttribute(c, attr, value);
    });
}

int SetCtrlAttribute(int panel, int control, int attr, double value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (c.kind->setAttrDouble) {
            QSignalBlocker block(c.body);
            int r = c.kind->setAttrDouble(c, attr, value);
            if (r != UiErrBadAttribute) return r;
        }
        // Rounded and handed to the whole number version, where the kind's setAttr and then the
        // common attributes get their turn.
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
        } else if (c.kind->setCaption) {
            // A caption the kind refuses ends the call here, leaving the accessible name as it
            // was.
            if (int r = c.kind->setCaption(c, Q(value)); r != 0) return r;
        } else {
            return UiErrBadAttribute;
        }
        // The accessible name follows the new label unless the resource gave one of its own with
        // the access key.
        if (!c.def.Find("access") && c.holder) {
            c.holder->setAccessibleName(Q(value));
            c.body->setAccessibleName(Q(value));
        }
        return 0;
    });
}

int GetCtrlAttribute(int panel, int control, int attr, int& value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (c.kind->getAttr) {
            int r = c.kind->getAttr(c, attr, value);
            if (r != UiErrBadAttribute) return r;
        }
        if (!c.holder) return UiErrBadAttribute;
        return GetCommonAttribute(c, attr, value);
    });
}

int GetCtrlAttribute(int panel, int control, int attr, double& value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (c.kind->getAttrDouble) {
            int r = c.kind->getAttrDouble(c, attr, value);
            if (r != UiErrBadAttribute) return r;
        }
        int v = 0;
        int r = GetCtrlAttribute(panel, control, attr, v);
        // As with values, the variable is written even when the call fails.
        value = v;
        return r;
    });
}

int GetCtrlAttribute(int panel, int control, int attr, std::string& value) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (attr == AttrToolTipText && c.holder) {
            // The text as it was set, without the range that ApplyToolTip adds on the screen.
            value = c.tip;
            return 0;
        }
        if (attr != AttrLabelText) return UiErrBadAttribute;
        if (c.label) {
            value = S(c.label->text());
            return 0;
        }
        if (c.kind->getCaption) return c.kind->getCaption(c, value);
        // A control that shows no label still answers with the one from its resource, in the
        // language the panel was loaded in.
        value = KeyText(c.def, "label");
        return 0;
    });
}

int SetCtrlCallbackData(int panel, int control, void* data) {
    return WithControl(panel, control, [data](Panel&, Control& c) {
        // Only the pointer is kept and passed to the callback with every event, so what it points
        // to must stay alive as long as events can come.
        c.callbackData = data;
        return 0;
    });
}
