// SPDX-License-Identifier: GPL-3.0-or-later
// A monitor panel resource that lacks a control the link needs is refused when the port opens,
// with a message that names it, instead of letting every request fail without a word.
#include <QFile>
#include <QTemporaryDir>

#include "link_fixture.h"
#include "resource.h"

namespace linktest {
namespace {

class CompanelRequired : public testing::TestWithParam<const char*> {
  protected:
    static void SetUpTestSuite() { RegisterZancomCallbacks(); }
    void SetUp() override {
        ClearPopupsAsked();
        SetPopupResponder([](const PopupRecord&, std::string&) { return 1; });
        AttachMemoryPort(kPort);
    }
    void TearDown() override {
        SetResourceDir("");
        CloseComPort(0);
        DetachMemoryPort(kPort);
        SetPopupResponder(nullptr);
    }
    static constexpr int kPort = 4;
};

TEST_P(CompanelRequired, APanelWithoutTheControlIsRefusedWithItsName) {
    const std::string name = GetParam();
    QFile original(QString::fromStdString(ResourcePath(CompanelFile)));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray kept;
    while (!original.atEnd()) {
        QByteArray line = original.readLine();
        if (line.contains(QByteArray(" ") + name.c_str() + " id=")) continue;
        // The panel's own keys must not name the control that is gone either.
        line.replace(QByteArray(" grow=") + name.c_str(), QByteArray());
        kept += line;
    }
    QTemporaryDir dir;
    QFile copy(dir.path() + "/" + QString::fromStdString(std::string(CompanelFile)));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(kept);
    copy.close();
    SetResourceDir(dir.path().toStdString());
    const int loaded = LoadedPanelCount();
    EXPECT_EQ(OpenComPort(kPort), -1);
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    EXPECT_EQ(LoadedPanelCount(), loaded);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].message.rfind("Fenster COM4 lässt sich nicht öffnen!", 0), 0u);
    EXPECT_NE(PopupsAsked()[0].message.find(" " + name + " "), std::string::npos)
        << PopupsAsked()[0].message;
    // With the whole file the port opens.
    SetResourceDir("");
    EXPECT_GT(OpenComPort(kPort), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, CompanelRequired,
                         testing::Values("ANSWERTIMER", "SENDTIMER", "ENDTIMER", "PORT", "LOG",
                                         "RXSWITCH"));

}  // namespace
}  // namespace linktest
