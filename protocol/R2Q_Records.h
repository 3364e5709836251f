// SPDX-License-Identifier: GPL-3.0-or-later
// The record catalogue: every data block a detector serves, with its read code, its write code
// and each of its records (bit, mask, size in a reply, size in a write). It is the one place
// where these numbers are written; the reply dispatcher builds its table from it, and every
// request, write and display routine names its block and record from here.
//
// A request names a block by its read code and the records wanted by a mask, bit n for record
// n; a write names the block by its write code, the read code plus WriteCodeOffset, with the
// same bits. A reply carries the read code, a mask and the records present in ascending bit
// order, each as long as its `size`.
//
// The command codes a short frame carries are listed here too.
//
// A new block is one namespace below (its codes, one Record per bit, its Records array) and one
// row of DataBlocks.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "tr.h"

// One per bit of a record mask.
inline constexpr int MaxRecords = 8;
// The write code of a writable block is its read code plus this.
inline constexpr int WriteCodeOffset = 0x10;
// The write code of a block that the detector takes no writes of.
inline constexpr int NoWriteCode = -1;
// A request for every record of a block; the detector answers with the records it has.
inline constexpr int AllRecords = 0xFF;

// Command codes: byte 1 of a short frame to a detector.
inline constexpr int CmdResetDetector = 0x01;
inline constexpr int CmdFactoryReset = 0x02;
inline constexpr int CmdResetCounters = 0x03;
inline constexpr int CmdHello = 0x0A;  // asks whether a detector has the frame's bus address

// One record of a block.
struct Record {
    int code;       // read code of its block
    int bit;        // 0 to 7, its bit in the record mask
    int mask;       // 1 << bit
    int size;       // bytes it takes in a reply
    int writeSize;  // data bytes of a write of it; 0 when it is never written

    constexpr Record(int blockCode, int recordBit, int replySize, int writtenSize = 0)
        : code(blockCode),
          bit(recordBit),
          mask(1 << recordBit),
          size(replySize),
          writeSize(writtenSize) {}
};

// One data block. Its records run from bit 0 without a gap; bits beyond the last carry nothing.
// A block with `sets` above 1 is served at that many consecutive read codes from `read`, each
// a set of the same records, decoded and shown alike.
struct DataBlock {
    int read;
    int write;  // NoWriteCode when the block is only read
    int sets;
    std::span<const Record> records;
    const char* name;  // in words, for people: "detector parameters"; a set adds its number.
                       // The source text: BlockName gives it in the user's language.
};

constexpr int WriteCodeOf(int read) {
    return read + WriteCodeOffset;
}

// Detector parameters. The two output timing records are shown on the same controls; only the
// first is written.
namespace ParameterBlock {
inline constexpr int Read = 0x11;
inline constexpr int Write = WriteCodeOf(Read);
inline constexpr Record MuxMode{Read, 0, 2, 2};
inline constexpr Record FrequencyRange{Read, 1, 4, 4};
inline constexpr Record Sensitivity{Read, 2, 8, 8};
inline constexpr Record HoldTime{Read, 3, 4, 4};
inline constexpr Record OutputMode{Read, 4, 4, 4};
inline constexpr Record DirectionLogic{Read, 5, 2, 2};
inline constexpr Record OutputTiming{Read, 6, 12, 12};
inline constexpr Record OutputTiming2{Read, 7, 12};
inline constexpr std::array Records = {MuxMode,    FrequencyRange, Sensitivity,  HoldTime,
                                       OutputMode, DirectionLogic, OutputTiming, OutputTiming2};
}  // namespace ParameterBlock

// RS-485 interface: interface parameters, bus address and address offset, bus protocol. The
// protocol record is written with four data bytes, of which a reply carries the first two.
namespace RS485Block {
inline constexpr int Read = 0x12;
inline constexpr int Write = WriteCodeOf(Read);
inline constexpr Record Para{Read, 0, 1, 1};
inline constexpr Record Address{Read, 1, 2, 2};
inline constexpr Record Protocol{Read, 2, 2, 4};
inline constexpr std::array Records = {Para, Address, Protocol};
// The interface parameter byte: bits 0 to 2 the low field, bits 4 and 5 the high field; bits 3,
// 6 and 7 travel as 0.
constexpr int ParaLow(std::uint8_t para) {
    return para & 0x07;
}
constexpr int ParaHigh(std::uint8_t para) {
    return (para >> 4) & 0x03;
}
constexpr std::uint8_t ParaByte(int low, int high) {
    return static_cast<std::uint8_t>((low & 0x07) | ((high & 0x03) << 4));
}
}  // namespace RS485Block

// CAN interface: decoded when a detector sends it, never requested or written.
namespace CanBlock {
inline constexpr int Read = 0x13;
inline constexpr int Write = NoWriteCode;
inline constexpr Record Para{Read, 0, 1};
inline constexpr Record Address{Read, 1, 2};
inline constexpr Record Protocol{Read, 2, 2};
inline constexpr std::array Records = {Para, Address, Protocol};
}  // namespace CanBlock

// Crossing parameters.
namespace CrossingBlock {
inline constexpr int Read = 0x14;
inline constexpr int Write = WriteCodeOf(Read);
inline constexpr Record Parameter{Read, 0, 4, 4};
inline constexpr std::array Records = {Parameter};
}  // namespace CrossingBlock

// Presence, direction and classification matrices; the classification is only read.
namespace MatrixBlock {
inline constexpr int Read = 0x31;
inline constexpr int Write = WriteCodeOf(Read);
inline constexpr Record Presence{Read, 0, 4, 4};
inline constexpr Record Direction{Read, 1, 4, 4};
inline constexpr Record Classification{Read, 2, 4};
inline constexpr std::array Records = {Presence, Direction, Classification};
}  // namespace MatrixBlock

// Live loop data. Only the loop status and the outputs are written (to set them by hand); bit 7
// names no record.
namespace LoopDataBlock {
inline constexpr int Read = 0x51;
inline constexpr int Write = WriteCodeOf(Read);
inline constexpr Record Frequency{Read, 0, 4};
inline constexpr Record ActAmplitude{Read, 1, 8};
inline constexpr Record LoopStatus{Read, 2, 4, 4};
inline constexpr Record BusyTime{Read, 3, 8};
inline constexpr Record MaxAmplitude{Read, 4, 8};
inline constexpr Record Version{Read, 5, 8};
inline constexpr Record Outputs{Read, 6, 1, 1};
inline constexpr std::array Records = {Frequency,    ActAmplitude, LoopStatus, BusyTime,
                                       MaxAmplitude, Version,      Outputs};
}  // namespace LoopDataBlock

// Timer data, three sets of the same records at three read codes; only read.
namespace TimerBlock {
inline constexpr int Read = 0x5A;
inline constexpr int Write = NoWriteCode;
inline constexpr std::array SetCodes = {0x5A, 0x5B, 0x5C};
inline constexpr Record LoopStatus{Read, 0, 4};
inline constexpr Record TimeBase{Read, 1, 2};
inline constexpr Record StartTime{Read, 2, 8};
inline constexpr Record StopTime{Read, 3, 8};
inline constexpr Record BusyTime{Read, 4, 8};
inline constexpr Record GapTime{Read, 5, 8};
inline constexpr std::array Records = {LoopStatus, TimeBase, StartTime,
                                       StopTime,   BusyTime, GapTime};
}  // namespace TimerBlock

// Counters: presence counters and three pairs of direction counters; only read.
namespace CounterBlock {
inline constexpr int Read = 0x71;
inline constexpr int Write = NoWriteCode;
inline constexpr Record Presence{Read, 0, 8};
inline constexpr Record Direction1{Read, 1, 4};
inline constexpr Record Direction2{Read, 2, 4};
inline constexpr Record DirectionP{Read, 3, 4};
inline constexpr std::array Records = {Presence, Direction1, Direction2, DirectionP};
}  // namespace CounterBlock

// Service values: base, actual, minimum, maximum and period values, miscellaneous bits; only
// read.
namespace ServiceBlock {
inline constexpr int Read = 0xE2;
inline constexpr int Write = NoWriteCode;
inline constexpr Record BaseValues{Read, 0, 8};
inline constexpr Record ActualValues{Read, 1, 8};
inline constexpr Record MinValues{Read, 2, 8};
inline constexpr Record MaxValues{Read, 3, 8};
inline constexpr Record PeriodValues{Read, 4, 8};
inline constexpr Record MiscBits{Read, 5, 8};
inline constexpr std::array Records = {BaseValues, ActualValues, MinValues,
                                       MaxValues,  PeriodValues, MiscBits};
}  // namespace ServiceBlock

// Every block a reply is decoded by. Codes not here (among them 0xE1 and 0xE3) carry no records
// that are decoded.
inline constexpr std::array<DataBlock, 9> DataBlocks = {{
    {ParameterBlock::Read, ParameterBlock::Write, 1, ParameterBlock::Records,
     ZAN_TR_NOOP("protocol", "detector parameters")},
    {RS485Block::Read, RS485Block::Write, 1, RS485Block::Records,
     ZAN_TR_NOOP("protocol", "RS-485 interface")},
    {CanBlock::Read, CanBlock::Write, 1, CanBlock::Records,
     ZAN_TR_NOOP("protocol", "CAN interface")},
    {CrossingBlock::Read, CrossingBlock::Write, 1, CrossingBlock::Records,
     ZAN_TR_NOOP("protocol", "crossing parameters")},
    {MatrixBlock::Read, MatrixBlock::Write, 1, MatrixBlock::Records,
     ZAN_TR_NOOP("protocol", "IO matrices")},
    {LoopDataBlock::Read, LoopDataBlock::Write, 1, LoopDataBlock::Records,
     ZAN_TR_NOOP("protocol", "live loop data")},
    {TimerBlock::Read, TimerBlock::Write, static_cast<int>(TimerBlock::SetCodes.size()),
     TimerBlock::Records, ZAN_TR_NOOP("protocol", "timer set")},
    {CounterBlock::Read, CounterBlock::Write, 1, CounterBlock::Records,
     ZAN_TR_NOOP("protocol", "counters")},
    {ServiceBlock::Read, ServiceBlock::Write, 1, ServiceBlock::Records,
     ZAN_TR_NOOP("protocol", "service values")},
}};

// The index in DataBlocks of the block whose replies carry `code` (any of a block's set codes),
// or -1.
constexpr int DataBlockIndex(int code) {
    for (std::size_t i = 0; i < DataBlocks.size(); ++i) {
        const DataBlock& block = DataBlocks[i];
        if (code >= block.read && code < block.read + block.sets) return static_cast<int>(i);
    }
    return -1;
}

// A block's name in words for a read code (a set of the timer block with its number: "timer
// set 2"), in the user's language, written into out (at most size bytes, NUL-terminated); false,
// with out empty, for a code the catalogue does not hold.
bool BlockName(int code, char* out, int size);

// Records are packed bytes; a 16-bit value is high byte first.
constexpr int Word16(const std::uint8_t* bytes) {
    return (bytes[0] << 8) | bytes[1];
}

namespace detail {
// Every block's records sit at their own bit, carry their block's code, fit in a mask and are
// at most eight; a set code lies where the dispatcher looks for it.
constexpr bool CatalogueIsWellFormed() {
    for (const DataBlock& block : DataBlocks) {
        if (block.records.empty() || block.records.size() > MaxRecords || block.sets < 1 ||
            block.name == nullptr)
            return false;
        for (std::size_t bit = 0; bit < block.records.size(); ++bit) {
            const Record& r = block.records[bit];
            if (r.code != block.read || r.bit != static_cast<int>(bit) || r.size < 1) return false;
            if (r.writeSize > 0 && block.write == NoWriteCode) return false;
        }
        if (block.write != NoWriteCode && block.write != WriteCodeOf(block.read)) return false;
    }
    for (std::size_t set = 0; set < TimerBlock::SetCodes.size(); ++set) {
        if (TimerBlock::SetCodes[set] != TimerBlock::Read + static_cast<int>(set)) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::CatalogueIsWellFormed());
