// SPDX-License-Identifier: GPL-3.0-or-later
// Every one-line text of the panels fits its control, with the source texts and in German, which
// runs longer: a label, a button's or check box's caption, a switch with its On and Off, a frame's
// title and each item of a ring. Each panel of both resource files is loaded afresh in the
// language, as the program loads it when the language is chosen.
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

#include "app_fixture.h"
#include "resource.h"
#include "tr.h"
#include "widgets.h"

namespace apptest {
namespace {

// What a text needs and the room its control gives it, in pixels.
struct Fit {
    QString text;
    int need;
    int room;
};

int Advance(const QWidget* w, const QString& text) {
    return w->fontMetrics().horizontalAdvance(text);
}

// The one-line texts of one widget of a control: the control's label or its body.
std::vector<Fit> FitsOf(QWidget* w) {
    std::vector<Fit> fits;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->wordWrap() && !label->text().isEmpty())
            fits.push_back(
                {label->text(), Advance(label, label->text()), label->contentsRect().width()});
    } else if (auto* sw = qobject_cast<SwitchWidget*>(w)) {
        fits.push_back({sw->accessibleName(), sw->sizeHint().width(), sw->width()});
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        if (!box->text().isEmpty()) {
            QStyleOptionButton opt;
            opt.initFrom(box);
            opt.text = box->text();
            const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box);
            fits.push_back({box->text(), Advance(box, box->text()), r.width()});
        }
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const QRect r =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        fits.push_back({button->text(), Advance(button, button->text()), r.width()});
    } else if (auto* ring = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(ring);
        opt.editable = ring->isEditable();
        const QRect r = ring->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                      QStyle::SC_ComboBoxEditField, ring);
        for (int i = 0; i < ring->count(); ++i)
            fits.push_back({ring->itemText(i), Advance(ring, ring->itemText(i)), r.width()});
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        if (!frame->title().isEmpty())
            fits.push_back({frame->title(), Advance(frame, frame->title()), frame->width()});
    }
    return fits;
}

// "PANEL: "text" needs N pixels, has M" for each text of the panel that does not fit.
std::vector<std::string> Misfits(int handle, const std::string& panelName) {
    std::vector<std::string> out;
    auto* window = static_cast<QWidget*>(PanelWindow(handle));
    for (QWidget* holder : window->findChildren<QWidget*>()) {
        // A control's holder carries its id; its label and its body are its own children.
        if (!holder->property("zanCtrl").isValid()) continue;
        if (holder->parentWidget() && holder->parentWidget()->property("zanCtrl").isValid())
            continue;
        for (QWidget* part : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            for (const Fit& f : FitsOf(part))
                if (f.need > f.room)
                    out.push_back(panelName + ": \"" + f.text.toStdString() + "\" needs " +
                                  std::to_string(f.need) + " pixels, has " +
                                  std::to_string(f.room));
    }
    return out;
}

class TextsFit : public AppTest, public testing::WithParamInterface<Language> {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        std::string error;
        ASSERT_EQ(SetLanguage(GetParam(), &error), 0) << error;
    }
    void TearDown() override {
        SetLanguage(Language::Source);
        AppTest::TearDown();
    }
};

TEST_P(TextsFit, EveryOneLineTextOfEveryPanelFitsItsControl) {
    for (std::string_view file : {std::string_view(ZanR2qUir), CompanelFile}) {
        ResourceFile resource;
        std::string error;
        ASSERT_EQ(ParseResourceFile(ResourcePath(file), resource, error), 0) << error;
        for (const ResourcePanel& p : resource.panels) {
            const int handle = LoadPanel(0, file, p.id);
            ASSERT_GT(handle, 0) << p.name << ": " << LoadPanelError();
            for (const std::string& misfit : Misfits(handle, p.name)) ADD_FAILURE() << misfit;
            DiscardPanel(handle);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, testing::Values(Language::Source, Language::German),
                         [](const testing::TestParamInfo<Language>& language) {
                             return std::string(language.param == Language::German ? "German"
                                                                                   : "Source");
                         });

}  // namespace
}  // namespace apptest
