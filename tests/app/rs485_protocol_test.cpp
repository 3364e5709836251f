// SPDX-License-Identifier: GPL-3.0-or-later
// The RS-485 protocol panel offscreen: the record on the ring and option boxes, the write on the
// wire, and the collision warning before any option is written.
#include <array>
#include <string>

#include "SpecialFunctions.h"
#include "app_fixture.h"

namespace apptest {
namespace {

class ProtocolPanel : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ListAddresses({12});
        DefaultPanel(PanHdlRS485Prot);
        DisplayPanel(PanHdlRS485Prot);
    }

    static std::array<int, 8> Options() {
        std::array<int, 8> v{};
        for (int i = 0; i < 8; ++i) v[i] = Int(PanHdlRS485Prot, IdCtrlBit[i]);
        return v;
    }
    static void Show(std::uint8_t code, std::uint8_t options) {
        const std::uint8_t rec[2] = {code, options};
        DisplayRS485Protocol(rec);
    }
    static int Warnings() {
        int n = 0;
        for (const PopupRecord& r : PopupsAsked()) {
            if (r.kind != PopupConfirm) continue;
            EXPECT_EQ(r.title, "");
            EXPECT_EQ(r.message,
                      "                   Attention,\n     Possibility of data collision\n"
                      "            on the RS485 bus!\n\n                 Are you sure?\n");
            ++n;
        }
        return n;
    }
    // The frames the write button put on the line.
    std::vector<Bytes> Write() {
        detector.frames.clear();
        ClearPopupsAsked();
        EXPECT_EQ(UserCommit(PanHdlRS485Prot, RS485PROT_WRITE), 0);
        RunMs(1000);
        return detector.frames;
    }
};

TEST_F(ProtocolPanel, RecordToRingAndBoxes) {
    struct Case {
        std::uint8_t code, options;
        int ring;
        std::array<int, 8> boxes;
    };
    const Case cases[] = {
        {3, 0x00, 3, {0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 0x05, 1, {1, 0, 1, 0, 0, 0, 0, 0}},
        {0, 0x80, 0, {0, 0, 0, 0, 0, 0, 0, 1}},
        {0xFF, 0x7F, -1, {1, 1, 1, 1, 1, 1, 1, 0}},  // a signed code the ring did not offer
        {9, 0xFF, 9, {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    HidePanel(PanHdlRS485Prot);  // a hidden panel is kept current as well
    for (const Case& c : cases) {
        Show(c.code, c.options);
        EXPECT_EQ(Int(PanHdlRS485Prot, RS485PROT_PROTOCOL), c.ring) << int(c.code);
        EXPECT_EQ(Options(), c.boxes) << int(c.code);
    }
}

TEST_F(ProtocolPanel, WithoutOptionsTheWriteGoesOutAtOnce) {
    SetCtrlVal(PanHdlRS485Prot, RS485PROT_PROTOCOL, 3);
    const std::vector<Bytes> frames = Write();
    EXPECT_EQ(Warnings(), 0);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], Long({0x22, 12, 0x04, 3, 0, 0, 0}));
}

TEST_F(ProtocolPanel, OptionsAskFirstYesWritesNoReadsBack) {
    SetCtrlVal(PanHdlRS485Prot, RS485PROT_PROTOCOL, 2);
    UserSetValue(PanHdlRS485Prot, IdCtrlBit[0], 1);
    UserSetValue(PanHdlRS485Prot, IdCtrlBit[2], 1);
    answer = 1;
    std::vector<Bytes> frames = Write();
    EXPECT_EQ(Warnings(), 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], Long({0x22, 12, 0x04, 2, 0x05, 0, 0}));

    answer = 0;
    detector.records = {{0x12, {0x04, 0x01, 0x00}}};
    frames = Write();
    EXPECT_EQ(Warnings(), 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][4], 0x12);  // a request, not a write
    EXPECT_EQ(frames[0][6], 0x04);
    // The detector's setting is back on the panel.
    EXPECT_EQ(Int(PanHdlRS485Prot, RS485PROT_PROTOCOL), 1);
    EXPECT_EQ(Options(), (std::array<int, 8>{}));
}

TEST_F(ProtocolPanel, TheEighthOptionIsShownButWrittenAsZero) {
    Show(1, 0x80);
    std::vector<Bytes> frames = Write();
    EXPECT_EQ(Warnings(), 0);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], Long({0x22, 12, 0x04, 1, 0, 0, 0}));

    Show(0xFE, 0xC0);  // code -2 and options 7 and 8
    answer = 1;
    frames = Write();
    EXPECT_EQ(Warnings(), 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], Long({0x22, 12, 0x04, 0xFE, 0x40, 0, 0}));
}

}  // namespace
}  // namespace apptest
