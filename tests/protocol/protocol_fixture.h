// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main and interface panels loaded offscreen from the real resource file, the
// current port open on an in-memory device, and spies in place of the panels' display routines
// and the address search's hello handlers.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_Feedback.h"
#include "ZAN_R2Q_ids.h"
#include "clock.h"
#include "memory_port.h"
#include "ui.h"
#include "ui_test.h"
#include "wire.h"
#include "zancom.h"

namespace prototest {

using Bytes = std::vector<std::uint8_t>;

// A record as a display routine received it. `code` is the block the spy was registered for
// (the three sets of the timer block share theirs, registered under its first read code).
struct Shown {
    int code;
    int bit;
    Bytes record;
    Shown(int c, int b, Bytes r) : code(c), bit(b), record(std::move(r)) {}
    Shown(const Record& r, Bytes bytes) : Shown(r.code, r.bit, std::move(bytes)) {}
    bool operator==(const Shown&) const = default;
};

inline std::vector<Shown> shown;

// Reads every byte the routine may read, so that a sanitizer sees an overread of the frame.
template <int Code, int Bit>
void Spy(const std::uint8_t* record) {
    const int size = RecordSize(Code, Bit) > 0 ? RecordSize(Code, Bit) : 0;
    shown.push_back({Code, Bit, Bytes(record, record + size)});
}

// A spy on each bit of block `Block` of the catalogue; the bits it has no record for refuse it.
template <std::size_t Block, int... Bits>
void SetSpies(std::integer_sequence<int, Bits...>) {
    constexpr int code = DataBlocks[Block].read;
    (SetDisplayRoutine(code, Bits, &Spy<code, Bits>), ...);
}

template <std::size_t... Blocks>
void SetSpiesOf(std::index_sequence<Blocks...>) {
    (SetSpies<Blocks>(std::make_integer_sequence<int, MaxRecords>{}), ...);
}

// A spy on every record of every block.
inline void SetAllSpies() {
    SetSpiesOf(std::make_index_sequence<DataBlocks.size()>{});
}

inline void ClearAllRoutines() {
    for (const DataBlock& block : DataBlocks) {
        for (int bit = 0; bit < MaxRecords; ++bit) SetDisplayRoutine(block.read, bit, nullptr);
    }
}

// Names a parameterised case after its row.
template <class Row>
std::string CaseName(const testing::TestParamInfo<Row>& row) {
    return row.param.name;
}

// Prints a parameterised case as its row's name.
template <class Row>
requires requires(const Row& r) {
    std::string(r.name);
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

struct HelloCall {
    int context;
    ReplyKind kind;  // ReplyAck etc.; 0 for a failure
    bool operator==(const HelloCall&) const = default;
};
inline std::vector<HelloCall> helloCalls;

inline int SpyHelloAnswer(int context, ReplyKind kind, const std::uint8_t*, int) {
    helloCalls.push_back({context, kind});
    return 0;
}
inline int SpyHelloFailure(int context) {
    helloCalls.push_back({context, static_cast<ReplyKind>(0)});
    return 0;
}

// What the main panel shows of the exchanges.
struct Feedback {
    bool errorSign;
    int activity;
    int errors;
    bool operator==(const Feedback&) const = default;
};

inline void PrintTo(const Feedback& f, std::ostream* os) {
    *os << "{sign " << f.errorSign << ", activity " << f.activity << ", errors " << f.errors << "}";
}

class ProtocolTest : public testing::Test {
  public:
    static constexpr int kPort = 4;

  protected:
    static void SetUpTestSuite() {
        RegisterZancomCallbacks();
        // The main panel's feedback and chosen detector, as the program hands them over.
        RegisterProtocolPanels();
        // The app's callbacks are not registered in this test.
        AllowUnregisteredCallbacks(true);
        if (PanHdlMain <= 0) {
            PanHdlMain = LoadPanel(0, ZanR2qUir, MAIN);
            PanHdlCom = LoadPanel(PanHdlMain, ZanR2qUir, INTERFACE);
        }
        ASSERT_GT(PanHdlMain, 0);
        ASSERT_GT(PanHdlCom, 0);
    }

    void SetUp() override {
        shown.clear();
        helloCalls.clear();
        ClearAllRoutines();
        SetHelloHandlers(SpyHelloAnswer, SpyHelloFailure);
        SetPopupResponder([](const PopupRecord&, std::string&) { return 1; });

        DefaultPanel(PanHdlMain);
        DefaultPanel(PanHdlCom);
        ClearListCtrl(PanHdlMain, MAIN_ADDRESSLIST);
        SetCtrlAttribute(PanHdlMain, MAIN_COMERROR, AttrVisible, 0);
        SetCtrlVal(PanHdlMain, MAIN_ERRORCOUNT, 0);
        SetCtrlIndex(PanHdlMain, MAIN_ACTIVITY, 0);
        SetActivePanel(PanHdlMain);

        PortSlots[kPort - 1] = PortSlot{};
        peer = &AttachMemoryPort(kPort);
        ASSERT_GT(OpenComPort(kPort), 0);
        peer->TakeWritten();
        COM_Port = kPort;
    }

    void TearDown() override {
        CloseComPort(0);
        DetachMemoryPort(kPort);
        SetHelloHandlers(nullptr, nullptr);
        ClearAllRoutines();
        SetPopupResponder(nullptr);
        COM_Port = 1;
    }

    // The main panel's address list holds these addresses, the one at `selected` chosen.
    static void ListDetectors(std::initializer_list<int> addresses, int selected = 0) {
        ClearListCtrl(PanHdlMain, MAIN_ADDRESSLIST);
        for (int a : addresses) {
            InsertListItem(PanHdlMain, MAIN_ADDRESSLIST, -1, std::to_string(a), a);
        }
        if (addresses.size() > 0) SetCtrlIndex(PanHdlMain, MAIN_ADDRESSLIST, selected);
    }

    static PortSlot& Slot() { return PortSlots[kPort - 1]; }
    static int JobCount() { return Slot().jobCount; }
    static Bytes JobFrame(int i) {
        const ComJob& job = Slot().jobs[i];
        return Bytes(job.frame.begin(), job.frame.begin() + job.length);
    }

    static Feedback Shows() {
        Feedback f{};
        int visible = 0;
        GetCtrlAttribute(PanHdlMain, MAIN_COMERROR, AttrVisible, visible);
        f.errorSign = visible != 0;
        GetCtrlVal(PanHdlMain, MAIN_ACTIVITY, f.activity);
        GetCtrlVal(PanHdlMain, MAIN_ERRORCOUNT, f.errors);
        return f;
    }

    // One cycle after a millisecond has passed, as the cycle timer gives them, and the turn of
    // the event loop after it.
    static void Cycle(int count = 1) {
        for (int i = 0; i < count; ++i) {
            AdvanceClockMs(1);
            ComPoll();
            // What the cycle left for the event loop (its messages) runs right after it.
            RunDeferredCalls();
        }
    }

    MemoryPortPeer* peer = nullptr;
};

// A reply of the detector at address 5: code, address and mask, then `records` bytes whose
// values are their payload offsets (3, 4, 5, ...), so a record names where it was taken from.
inline Bytes Reply(int code, int mask, int records) {
    Bytes payload = {static_cast<std::uint8_t>(code), 0x05, static_cast<std::uint8_t>(mask)};
    for (int i = 0; i < records; ++i) payload.push_back(static_cast<std::uint8_t>(3 + i));
    return wire::Long(payload);
}

// Payload bytes from to to, both included, as Reply fills them.
inline Bytes Payload(int from, int to) {
    Bytes b;
    for (int i = from; i <= to; ++i) b.push_back(static_cast<std::uint8_t>(i));
    return b;
}

inline Bytes Concat(const Bytes& a, const Bytes& b) {
    Bytes all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

inline const Bytes kAck = {wire::Ack};
inline const Bytes kShortFrame = {0x10, 0x05, 0x07, 0x0C, 0x04};

}  // namespace prototest
