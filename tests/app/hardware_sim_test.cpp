// SPDX-License-Identifier: GPL-3.0-or-later
// End to end against zanr2q-sim on a pseudo-terminal, with polling going on beside: the IO
// matrix written and read back from the detector's store, and a frame typed into the monitor's
// send box that goes out between the polls and gets its answer in the log.
#include <chrono>
#include <cstdlib>

#include "sim_fixture.h"

namespace apptest {
namespace {

class HardwareOnTheSimulator : public SimTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (HasFatalFailure()) return;
        StartAndAdd(WholeAnswers("3,17"), {17, 3});
        if (IsSkipped() || HasFatalFailure()) return;
        monitor = IdCompanel[kSimPort - 1];
        SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
        UserCommit(PanHdlCom, INTERFACE_CLOSE);
        ASSERT_EQ(GetAddressFromActivePanel(), 17);
    }

    static void PumpMs(int ms) {
        const std::int64_t until = ClockNowUs() + 1000 * std::int64_t{ms};
        RunInRealTimeUntil([&] { return ClockNowUs() >= until; }, ms + 5000);
    }

    static std::string Log() { return MonitorLog(); }

    static std::vector<int> Cells(const int* ids, int count) {
        std::vector<int> v;
        for (int i = 0; i < count; ++i) v.push_back(Int(PanHdlMain, ids[i]));
        return v;
    }

    int monitor = 0;
};

TEST_F(HardwareOnTheSimulator, MatrixIsWrittenAndReadBackFromTheDetector) {
    // Direction row 1 column 2 and row 3 column 7; presence row 3 column 1 and row 4 column 4.
    for (int id : {MatrixDirection[1], MatrixPresence[8], MatrixPresence[15], MatrixDirection[22]})
        UserSetValue(PanHdlMain, id, 1);
    const std::vector<int> presence = Cells(MatrixPresence.data(), 16);
    const std::vector<int> direction = Cells(MatrixDirection.data(), 32);
    ASSERT_EQ(direction[22], 1);
    UserCommit(PanHdlMain, MAIN_MATRIXWRITE);
    PumpMs(300);

    // Cleared here, the cells come back from the detector's store.
    for (int id : MatrixPresence) SetCtrlVal(PanHdlMain, id, 0);
    for (int id : MatrixDirection) SetCtrlVal(PanHdlMain, id, 0);
    UserCommit(PanHdlMain, MAIN_MATRIXREAD);
    ASSERT_TRUE(PumpUntil([&] { return Cells(MatrixPresence.data(), 16) == presence; })) << Log();
    EXPECT_EQ(Cells(MatrixDirection.data(), 32), direction);
    const std::string log = Log();
    EXPECT_NE(log.find("| 02 07 07 02 41 11 01 01 02 14 88 "), std::string::npos) << log;
    EXPECT_NE(log.find("| 02 07 07 02 41 11 02 02 00 40 00 "), std::string::npos) << log;
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0) << log;
}

TEST_F(HardwareOnTheSimulator, AFrameTypedInTheSendBoxGetsItsAnswerInTheLog) {
    PumpMs(200);  // polls under way
    // Detector 3's version, typed between the polls of detector 17: header, then the content
    // bytes and the length from their fields.
    for (char c : std::string("020000020000200000")) UserKey(monitor, COMPANEL_SENDBOX, c);
    std::string text;
    GetCtrlVal(monitor, COMPANEL_SENDBOX, text);
    ASSERT_EQ(text, "02 00 00 02 00 00 20 00 00 ");
    SetCtrlVal(monitor, COMPANEL_SENDBYTE1, 0x51);
    SetCtrlVal(monitor, COMPANEL_SENDBYTE2, 3);
    UserCommit(monitor, COMPANEL_LONGPROT);
    GetCtrlVal(monitor, COMPANEL_SENDBOX, text);
    ASSERT_EQ(text, "02 03 03 02 51 03 20 74 04 ");
    UserCommit(monitor, COMPANEL_SEND);

    // The version reply of detector 3: data code 0x51, address 3, mask 0x20, eight bytes.
    const auto answered = [&] {
        const std::string log = Log();
        const size_t sent = log.find("  9| 02 03 03 02 51 03 20 74 04 ");
        return sent != std::string::npos &&
               log.find("| 02 0B 0B 02 51 03 20 ", sent) != std::string::npos;
    };
    ASSERT_TRUE(PumpUntil(answered)) << Log();
    PumpMs(300);
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0) << Log();
    EXPECT_NE(Log().find("| 02 03 03 02 51 11 "), std::string::npos) << "polling went on";
}

}  // namespace
}  // namespace apptest
