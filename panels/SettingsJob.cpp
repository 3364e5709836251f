// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsJob.h"

#include <QDateTime>
#include <algorithm>
#include <cstdio>

#include "PanelDirectionLogic.h"
#include "PanelFrequency.h"
#include "PanelHoldTime.h"
#include "PanelLevel.h"
#include "PanelMultiplex.h"
#include "PanelOutputMode.h"
#include "R2Q_Protokolle.h"
#include "R2Q_Reply.h"
#include "ZAN_R2Q_ids.h"
#include "files.h"
#include "tr.h"
#include "ui.h"

namespace {

std::string_view Filter() {
    return Tr("panels", "ZAN R2Q settings (*.zans);;All files (*)");
}
std::string_view Title() {
    return Tr("panels", "Settings file");
}

// --- Decoding for people ---------------------------------------------------------------------

// The decoded lines come in two readings: the file's, always in the words below as they stand
// (the file never changes with the language, and the command-line program finds values by these
// names), and the one shown in the tables, in the user's language.
enum class Words { File, Shown };

const char* Say(Words words, const char* text) {
    return words == Words::Shown ? Tr("panels", text) : text;
}

std::string SayArgs(Words words, const char* format, std::initializer_list<std::string_view> args) {
    return TrArgs(Say(words, format), args);
}

template <std::size_t N>
std::vector<std::string> Named(Words words, std::span<const Field, N> fields,
                               std::initializer_list<const char*> groups, const char* format,
                               const std::uint8_t* bytes) {
    std::vector<std::string> out;
    const std::vector<const char*> names(groups);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const char* group = names[std::min(i / 4, names.size() - 1)];
        out.push_back(SayArgs(words, format, {Say(words, group), std::to_string(i % 4 + 1)}) +
                      " = " + std::to_string(FieldValue(fields[i], bytes)));
    }
    return out;
}

// The columns of an IO matrix row that are set, "1, 6" or "none"; bit `first` is column 1.
std::string Columns(Words words, unsigned bits, int first, int count) {
    std::string s;
    for (int k = 0; k < count; ++k)
        if (bits & (1u << (first + k))) s += (s.empty() ? "" : ", ") + std::to_string(k + 1);
    return s.empty() ? std::string(Say(words, ZAN_TR_NOOP("panels", "none"))) : s;
}

// An IO matrix record as the main panel shows it: one line per row ("Loop 1"), naming the
// columns set. The presence matrix's own four bits of each row are fixed; should a detector
// hold others, they show as a line of their own.
std::vector<std::string> MatrixRows(Words words, const char* matrix, int columns,
                                    const std::uint8_t* b) {
    std::vector<std::string> out;
    for (int r = 0; r < 4; ++r) {
        const std::string loop = std::to_string(r + 1);
        const char* name = Say(words, matrix);
        if (columns == 4) {
            out.push_back(
                SayArgs(words, ZAN_TR_NOOP("panels", "%1 loop %2 columns"), {name, loop}) + " = " +
                Columns(words, b[r], 4, 4));
            if ((b[r] & 0x0F) != (1u << r))
                out.push_back(
                    SayArgs(words, ZAN_TR_NOOP("panels", "%1 loop %2 row bits"), {name, loop}) +
                    " = " + Columns(words, b[r], 0, 4));
        } else {
            out.push_back(
                SayArgs(words, ZAN_TR_NOOP("panels", "%1 loop %2 columns"), {name, loop}) + " = " +
                Columns(words, b[r], 0, 8));
        }
    }
    return out;
}

std::vector<std::string> Bytes(Words words, const std::uint8_t* bytes, int size) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(std::max(size, 0)));
    for (int i = 0; i < size; ++i)
        out.push_back(SayArgs(words, ZAN_TR_NOOP("panels", "byte %1"), {std::to_string(i)}) +
                      " = " + std::to_string(bytes[i]));
    return out;
}

// The records' names as the tables and reports show them. The file names each record by
// SettingsRecord::name, which stays as it is; these are the same words, for the catalogues.
constexpr const char* kShownNames[] = {
    ZAN_TR_NOOP("panels", "multiplex-mode"),        ZAN_TR_NOOP("panels", "frequency-range"),
    ZAN_TR_NOOP("panels", "sensitivity"),           ZAN_TR_NOOP("panels", "hold-time"),
    ZAN_TR_NOOP("panels", "output-mode"),           ZAN_TR_NOOP("panels", "direction-logic"),
    ZAN_TR_NOOP("panels", "output-timing"),         ZAN_TR_NOOP("panels", "output-timing-2"),
    ZAN_TR_NOOP("panels", "rs485-interface"),       ZAN_TR_NOOP("panels", "bus-address"),
    ZAN_TR_NOOP("panels", "rs485-protocol"),        ZAN_TR_NOOP("panels", "crossing"),
    ZAN_TR_NOOP("panels", "presence-matrix"),       ZAN_TR_NOOP("panels", "direction-matrix"),
    ZAN_TR_NOOP("panels", "classification-matrix"),
};

std::string Shown(std::string_view name) {
    for (const char* n : kShownNames)
        if (name == n) return Tr("panels", n);
    return std::string(name);
}

std::string Shown(const SettingsRecord& e) {
    return Shown(e.name);
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string s;
    for (std::uint8_t b : bytes) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02X", b);
        if (!s.empty()) s += ' ';
        s += buf;
    }
    return s;
}

// --- Writing a record back -------------------------------------------------------------------

// The bytes a restore writes for a saved record, built as the record's panel builds them; empty
// for a record that is never written.
std::vector<std::uint8_t> WriteBytes(const SettingsRecord& e, const std::vector<std::uint8_t>& b) {
    const Record& r = *e.record;
    if (r.writeSize == 0) return {};
    std::vector<std::uint8_t> out(static_cast<std::size_t>(r.writeSize), 0);
    std::copy_n(b.begin(), std::min(r.size, r.writeSize), out.begin());
    if (e.block == ParameterBlock::Read && r.bit == ParameterBlock::MuxMode.bit)
        out[0] &= 0x07;  // the multiplex panel writes bits 3 to 7 of byte 0 as 0
    if (e.block == CrossingBlock::Read) out[2] = out[3] = 0;  // as the direction logic panel
    if (e.block == RS485Block::Read && r.bit == RS485Block::Para.bit)
        // the interface panel's two fields; the other bits go as 0
        out[0] = RS485Block::ParaByte(RS485Block::ParaLow(out[0]), RS485Block::ParaHigh(out[0]));
    if (e.block == RS485Block::Read && r.bit == RS485Block::Protocol.bit)
        out[1] &= 0x7F;  // the protocol panel writes option bits 0 to 6 only
    return out;
}

// What the detector should answer for a record once its write has taken.
std::vector<std::uint8_t> ExpectedAfterWrite(const SettingsRecord& e,
                                             const std::vector<std::uint8_t>& b) {
    std::vector<std::uint8_t> w = WriteBytes(e, b);
    w.resize(static_cast<std::size_t>(e.record->size));
    return w;
}

// "1 record", "2 records".
std::string RecordCount(std::size_t n) {
    return n == 1 ? std::string(Tr("panels", "1 record"))
                  : TrArgs(Tr("panels", "%1 records"), {std::to_string(n)});
}

std::string Number(int n) {
    return std::to_string(n);
}

// --- The job ---------------------------------------------------------------------------------

enum class Mode { Idle, Save, Compare, Restore };
// A restore reads, then (before a new bus address) asks whether another detector answers at that
// address, then writes and reads back.
enum class Phase { Reading, Probing, Writing, Verifying };

struct Step {
    int code;
    int mask;
};

struct Job {
    Mode mode = Mode::Idle;
    Phase phase = Phase::Reading;
    int address = 0;
    std::string path;
    SettingsSnapshot file;      // the file's settings (compare, restore)
    SettingsSnapshot detector;  // what the detector answered
    std::vector<Step> reads;
    std::size_t at = 0;
    int attempt = 0;
    std::vector<const SettingsRecord*> writes;
    std::vector<SettingsDifference> diffs;  // what the restore found to differ
    std::string leftOut;                    // "\nname: why" for each differing record not written
    int probe = 0;                          // the new bus address being asked
    std::size_t written = 0;
    int totalSteps = 1;
    int doneSteps = 0;
    bool protocolAllowed = false;  // RS-485 protocol ticked and the service password given
};

Job gJob;
int gPending = 0;  // exchanges of this module still on the line
ServiceCheck gServiceCheck = nullptr;

void ShowProgress() {
    const int percent = gJob.totalSteps > 0 ? 100 * gJob.doneSteps / gJob.totalSteps : 0;
    SetCtrlVal(PanHdlMain, MAIN_SETTINGSPROGRESS, std::clamp(percent, 0, 100));
}

void DimGroup(bool running) {
    for (int c : {MAIN_SAVESETTINGS, MAIN_COMPARESETTINGS, MAIN_RESTORESETTINGS})
        SetCtrlAttribute(PanHdlMain, c, AttrDimmed, running ? 1 : 0);
    SetCtrlAttribute(PanHdlMain, MAIN_STOPSETTINGS, AttrDimmed, running ? 0 : 1);
}

// Counts the jobs that have ended, so that work posted for one finds out it is over.
int gRun = 0;

// Ends the job with its report; a table, when given, lists what was compared.
void End(std::string_view message, const TableRows& table = {}) {
    ++gRun;
    gJob.mode = Mode::Idle;
    DimGroup(false);
    if (!message.empty()) TablePopup(Title(), message, table, "");
}

std::string BlockName(int code) {
    char name[40];
    char buf[96];
    if (::BlockName(code, name, sizeof name))
        std::snprintf(buf, sizeof buf, Tr("panels", "%s (block %02X)"), name, code & 0xFF);
    else
        std::snprintf(buf, sizeof buf, Tr("panels", "block %02X"), code & 0xFF);
    return buf;
}

std::string NotQueued() {
    return Tr("panels", "The request could not be queued: is the port open?");
}

std::string WriteNotQueued() {
    return Tr("panels", "The write could not be queued: is the port open?");
}

int Answer(int context, ReplyKind kind, const std::uint8_t* bytes, int length);
int Ack(int context, ReplyKind kind, const std::uint8_t* bytes, int length);
int Failed(int context);

bool QueueRead() {
    const Step& s = gJob.reads[gJob.at];
    if (ReqDataFromDet(gJob.address, s.code, s.mask, Answer, Failed) != 0) return false;
    ++gPending;
    return true;
}

void StartReads(Phase phase) {
    gJob.phase = phase;
    gJob.at = 0;
    gJob.attempt = 1;
    gJob.detector = SettingsSnapshot{};
    gJob.detector.address = gJob.address;
    gJob.reads.clear();
    if (phase == Phase::Reading)
        gJob.reads.push_back({LoopDataBlock::Read, LoopDataBlock::Version.mask});
    for (int block : SettingsBlocks()) gJob.reads.push_back({block, SettingsMask(block)});
    if (!QueueRead()) End(NotQueued());
}

// Takes the records of a reply to the read in progress; false when the reply is not the one
// asked for (another block, another detector, records missing, too short).
bool TakeReply(const std::uint8_t* bytes, int length) {
    const Step& s = gJob.reads[gJob.at];
    const DataFrame reply = ReadDataFrame(bytes, length);
    const int code = reply.code;
    if (reply.mask < 0 || code != s.code || reply.address != gJob.address ||
        (reply.mask & s.mask) != s.mask || DataBlockIndex(code) < 0)
        return false;
    std::vector<SavedRecord> taken;
    const bool whole = ForEachRecord(reply, [&](const Record& r, const std::uint8_t* at) {
        if (!(s.mask & r.mask)) return;
        if (code == LoopDataBlock::Read) {
            std::string version;
            GetCtrlVal(PanHdlMain, MAIN_VERSION, version);
            gJob.detector.version = version;
        } else {
            taken.push_back(SavedRecord{code, r.bit, std::vector<std::uint8_t>(at, at + r.size),
                                        DecodeSettingsRecord(code, r.bit, at)});
        }
    });
    if (!whole) return false;
    for (auto& rec : taken) gJob.detector.records.push_back(std::move(rec));
    return true;
}

void AfterReads();

void NextAfterRead() {
    ++gJob.doneSteps;
    ShowProgress();
    ++gJob.at;
    gJob.attempt = 1;
    if (gJob.at < gJob.reads.size()) {
        if (!QueueRead()) End(NotQueued());
        return;
    }
    AfterReads();
}

std::string Gone();

void ReadFailed() {
    if (MessagesInQue() < 0) {
        const bool wrote = gJob.mode == Mode::Restore && gJob.phase == Phase::Verifying;
        End(TrArgs(wrote ? Tr("panels",
                              "%1. Every differing record was written; nothing was "
                              "verified.")
                         : Tr("panels", "%1. Nothing was written."),
                   {Gone()}));
        return;
    }
    if (gJob.attempt < SettingsAttempts) {
        ++gJob.attempt;
        if (QueueRead()) return;
    }
    const std::string block = BlockName(gJob.reads[gJob.at].code);
    const std::string address = Number(gJob.address);
    const char* unread =
        Tr("panels", "Detector %1 did not answer for the %2. Nothing was written.");
    switch (gJob.mode) {
        case Mode::Save:
            End(TrArgs(unread, {address, block}));
            break;
        case Mode::Compare:
            End(TrArgs(Tr("panels", "Detector %1 did not answer for the %2. Nothing was compared."),
                       {address, block}));
            break;
        case Mode::Restore:
            End(gJob.phase == Phase::Reading
                    ? TrArgs(unread, {address, block})
                    : TrArgs(Tr("panels",
                                "All differing records were written, but detector %1 "
                                "did not answer for the %2 when read back: the restore "
                                "is not verified."),
                             {address, block}));
            break;
        case Mode::Idle:
            break;
    }
}

// Which differing records a restore writes, by the ticks of the group.
bool Ticked(int control) {
    int v = 0;
    GetCtrlVal(PanHdlMain, control, v);
    return v != 0;
}

bool Restorable(const SettingsRecord& e, std::string& why) {
    if (e.record->writeSize == 0) {
        why = Tr("panels", "read only, never written");
        return false;
    }
    if (e.block == RS485Block::Read) {
        if (e.record->bit == RS485Block::Para.bit && !Ticked(MAIN_RESTOREINTERFACE)) {
            why = Tr("panels", "left out: RS-485 interface not ticked");
            return false;
        }
        if (e.record->bit == RS485Block::Address.bit && !Ticked(MAIN_RESTOREADDRESS)) {
            why = Tr("panels", "left out: bus address not ticked");
            return false;
        }
        if (e.record->bit == RS485Block::Protocol.bit) {
            if (!Ticked(MAIN_RESTOREPROTOCOL)) {
                why = Tr("panels", "left out: RS-485 protocol not ticked");
                return false;
            }
            if (!gJob.protocolAllowed) {
                why = Tr("panels", "left out: needs the service password");
                return false;
            }
        }
    }
    return true;
}

bool QueueWrite() {
    const SettingsRecord& e = *gJob.writes[gJob.written];
    const SavedRecord* saved = gJob.file.Find(e.block, e.record->bit);
    const std::vector<std::uint8_t> data = WriteBytes(e, saved->bytes);
    if (SendDataToDet(gJob.address,
                      DataBlocks[static_cast<std::size_t>(DataBlockIndex(e.block))].write,
                      e.record->mask, data.data(), static_cast<int>(data.size()), Ack, Failed) != 0)
        return false;
    ++gPending;
    return true;
}

void StartWrites() {
    gJob.phase = Phase::Writing;
    gJob.written = 0;
    gJob.attempt = 1;
    if (gJob.writes.empty()) {
        End(Tr("panels", "Nothing to write: the detector already holds the file's settings."));
        return;
    }
    if (!QueueWrite()) End(WriteNotQueued());
}

std::string WrittenList() {
    std::string s;
    for (std::size_t i = 0; i < gJob.written; ++i)
        s += (s.empty() ? "" : ", ") + Shown(*gJob.writes[i]);
    return s.empty() ? std::string(Tr("panels", "none")) : s;
}

void AfterWrite() {
    const SettingsRecord& e = *gJob.writes[gJob.written];
    // After a new bus address the detector answers at that address.
    if (e.block == RS485Block::Read && e.record->bit == RS485Block::Address.bit) {
        const int address = gJob.file.Find(e.block, e.record->bit)->bytes[0];
        if (address >= 1 && address <= 255) gJob.address = address;
    }
    ++gJob.written;
    ++gJob.doneSteps;
    ShowProgress();
    gJob.attempt = 1;
    if (gJob.written < gJob.writes.size()) {
        if (!QueueWrite()) End(WriteNotQueued());
        return;
    }
    StartReads(Phase::Verifying);
}

std::string Gone() {
    return TrArgs(Tr("panels", "Detector %1 could not be reached any more: the port is closed"),
                  {Number(gJob.address)});
}

void WriteFailed() {
    if (MessagesInQue() < 0) {
        End(TrArgs(Tr("panels",
                      "%1, during the write of %2. The restore stopped there; the "
                      "detector keeps the records written before it (%3); whether %2 "
                      "took is not known."),
                   {Gone(), Shown(*gJob.writes[gJob.written]), WrittenList()}));
        return;
    }
    if (gJob.attempt < SettingsAttempts) {
        ++gJob.attempt;
        if (QueueWrite()) return;
    }
    End(TrArgs(Tr("panels",
                  "Detector %1 did not take the write of %2. The restore stopped there; "
                  "the detector keeps the records written before it (%3)."),
               {Number(gJob.address), Shown(*gJob.writes[gJob.written]), WrittenList()}));
}

void Verify() {
    std::string failed;
    int failures = 0;
    for (const SettingsRecord* e : gJob.writes) {
        const SavedRecord* want = gJob.file.Find(e->block, e->record->bit);
        const SavedRecord* got = gJob.detector.Find(e->block, e->record->bit);
        if (got && got->bytes == ExpectedAfterWrite(*e, want->bytes)) continue;
        failed += (failed.empty() ? "" : ", ") + Shown(*e);
        ++failures;
    }
    const std::string who = Number(gJob.address);
    if (failed.empty())
        End(TrArgs(Tr("panels", "Detector %1: restored and verified (%2 written)."),
                   {who, RecordCount(gJob.writes.size())}));
    else
        End(TrArgs(failures == 1 ? Tr("panels", "Detector %1: this record did not take: %2.")
                                 : Tr("panels", "Detector %1: these records did not take: %2."),
                   {who, failed}));
}

bool IsBusAddress(const SettingsRecord& e) {
    return e.block == RS485Block::Read && e.record->bit == RS485Block::Address.bit;
}

// The bus address a restore would write, or -1 when it writes none.
int NewBusAddress() {
    for (const SettingsRecord* e : gJob.writes)
        if (IsBusAddress(*e)) return gJob.file.Find(e->block, e->record->bit)->bytes[0];
    return -1;
}

// Takes the bus address out of the writes, saying why.
void LeaveOutAddress(const std::string& why) {
    std::erase_if(gJob.writes, [](const SettingsRecord* e) { return IsBusAddress(*e); });
    gJob.leftOut += "\n" + TrArgs(Tr("panels", "%1: left out: %2"), {Shown("bus-address"), why});
}

// The addresses of the address list.
std::vector<int> ListedAddresses() {
    std::vector<int> out;
    int count = 0;
    GetNumListItems(PanHdlMain, MAIN_ADDRESSLIST, count);
    for (int i = 0; i < count; ++i) {
        int value = 0;
        if (GetValueFromIndex(PanHdlMain, MAIN_ADDRESSLIST, i, value) == 0) out.push_back(value);
    }
    return out;
}

// Decides on the new bus address with what the bus said of it, and leaves it out of the writes
// when another detector is or may be there.
NewAddress JudgeNewAddress(int address, AddressProbe probe) {
    std::string why;
    const NewAddress verdict =
        CheckNewBusAddress(address, gJob.address, ListedAddresses(), probe, why);
    if (verdict == NewAddress::LeaveOut) LeaveOutAddress(why);
    return verdict;
}

void Ask();
int ProbeAnswer(int context, ReplyKind kind, const std::uint8_t* bytes, int length);
int ProbeFailed(int context);

bool QueueProbe() {
    if (ReqDataFromDet(gJob.probe, RS485Block::Read, RS485Block::Address.mask, ProbeAnswer,
                       ProbeFailed) != 0)
        return false;
    ++gPending;
    return true;
}

// A new bus address is written only where no other detector is: not onto another entry of the
// address list, and not onto an address where something answers.
void CheckNewAddress() {
    const int address = NewBusAddress();
    if (address < 0 || JudgeNewAddress(address, AddressProbe::NotAsked) != NewAddress::Ask) {
        Ask();
        return;
    }
    gJob.phase = Phase::Probing;
    gJob.probe = address;
    gJob.attempt = 1;
    if (!QueueProbe()) End(NotQueued());
}

// Only the question of the running restore counts: one a stopped restore left on the line
// names its own address.
bool ProbeOfThisJob(int context) {
    return gJob.mode == Mode::Restore && gJob.phase == Phase::Probing && context == gJob.probe;
}

int ProbeAnswer(int context, ReplyKind, const std::uint8_t*, int) {
    if (gPending > 0) --gPending;
    if (!ProbeOfThisJob(context)) return 0;
    JudgeNewAddress(gJob.probe, AddressProbe::Answered);
    Ask();
    return 0;
}

void ProbeUnanswered() {
    if (MessagesInQue() < 0) {
        End(TrArgs(Tr("panels", "%1. Nothing was written."), {Gone()}));
        return;
    }
    if (gJob.attempt < SettingsProbeAttempts) {
        ++gJob.attempt;
        if (QueueProbe()) return;
    }
    JudgeNewAddress(gJob.probe, AddressProbe::Silent);  // nobody answers at the new address
    Ask();
}

int ProbeFailed(int context) {
    if (gPending > 0) --gPending;
    if (!ProbeOfThisJob(context)) return 0;
    ProbeUnanswered();
    return 0;
}

// The one question before any write: what differs, what is left out and why, and how many
// records would be written.
void Ask() {
    const std::string heading =
        TrArgs(gJob.diffs.size() == 1 ? Tr("panels", "Detector %1 against %2: 1 record differs.")
                                      : Tr("panels", "Detector %1 against %2: %3 records differ."),
               {Number(gJob.address), gJob.path, std::to_string(gJob.diffs.size())});
    std::string notes;
    if (!gJob.leftOut.empty()) notes = Tr("panels", "Not restored:") + gJob.leftOut + "\n\n";
    if (gJob.writes.empty()) {
        End(heading + "\n\n" + notes + Tr("panels", "Nothing of it can be written."),
            DifferenceRows(gJob.diffs));
        return;
    }
    const std::string question =
        notes + (gJob.writes.size() == 1
                     ? std::string(Tr("panels", "Write 1 record to the detector?"))
                     : TrArgs(Tr("panels", "Write %1 records to the detector?"),
                              {std::to_string(gJob.writes.size())}));
    // The answer handler that brings us here runs inside the receive cycle, which no question
    // may stop: the question is asked from the event loop, and the restore goes on with its
    // answer, unless it was stopped or ended in the meantime.
    PostDeferredCall([heading, question, run = gRun] {
        if (run != gRun || gJob.mode != Mode::Restore) return;
        if (TablePopup(Title(), heading, DifferenceRows(gJob.diffs), question) != 1) {
            End(Tr("panels", "Nothing was written."));
            return;
        }
        gJob.totalSteps = gJob.doneSteps + static_cast<int>(gJob.writes.size()) +
                          static_cast<int>(SettingsBlocks().size());
        StartWrites();
    });
}

void AfterReads() {
    switch (gJob.mode) {
        case Mode::Save: {
            gJob.detector.savedAt =
                QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
            std::string error;
            if (WriteFileAtomically(gJob.path, FormatSettings(gJob.detector), error) != 0) {
                End(TrArgs(Tr("panels",
                              "The settings could not be written to %1: %2. The file is "
                              "as it was."),
                           {gJob.path, error}));
                return;
            }
            End(TrArgs(Tr("panels", "Settings of detector %1 saved to %2."),
                       {Number(gJob.address), gJob.path}));
            return;
        }
        case Mode::Compare: {
            const auto diffs = CompareSettings(gJob.file, gJob.detector);
            const char* format =
                diffs.empty()       ? Tr("panels", "Detector %1 against %2: No differences.")
                : diffs.size() == 1 ? Tr("panels", "Detector %1 against %2: 1 record differs.")
                                    : Tr("panels", "Detector %1 against %2: %3 records differ.");
            End(TrArgs(format, {Number(gJob.address), gJob.path, std::to_string(diffs.size())}),
                diffs.empty() ? TableRows{} : DifferenceRows(diffs));
            return;
        }
        case Mode::Restore: {
            if (gJob.phase == Phase::Verifying) {
                Verify();
                return;
            }
            gJob.diffs = CompareSettings(gJob.file, gJob.detector);
            gJob.writes.clear();
            gJob.leftOut.clear();
            for (const auto& d : gJob.diffs) {
                std::string why;
                if (Restorable(*d.entry, why))
                    gJob.writes.push_back(d.entry);
                else
                    gJob.leftOut += "\n" + Shown(*d.entry) + ": " + why;
            }
            // A new bus address goes last, so every other record reaches the detector first.
            std::stable_partition(gJob.writes.begin(), gJob.writes.end(),
                                  [](const auto* e) { return !IsBusAddress(*e); });
            if (gJob.diffs.empty()) {
                End(TrArgs(Tr("panels",
                              "Detector %1 already holds the file's settings. Nothing "
                              "was written."),
                           {Number(gJob.address)}));
                return;
            }
            CheckNewAddress();
            return;
        }
        case Mode::Idle:
            return;
    }
}

int Answer(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    AnswerFromDet(context, kind, bytes, length);
    if (gPending > 0) --gPending;
    if (gJob.mode == Mode::Idle || gJob.phase == Phase::Writing || gJob.phase == Phase::Probing)
        return 0;
    if (kind == ReplyLong && TakeReply(bytes, length))
        NextAfterRead();
    else
        ReadFailed();
    return 0;
}

int Ack(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    AckFromDet(context, kind, bytes, length);
    if (gPending > 0) --gPending;
    if (gJob.mode != Mode::Restore || gJob.phase != Phase::Writing) return 0;
    if (kind == ReplyAck)
        AfterWrite();
    else
        WriteFailed();
    return 0;
}

int Failed(int context) {
    NoAnswerFromDet(context);
    if (gPending > 0) --gPending;
    if (gJob.mode == Mode::Idle || gJob.phase == Phase::Probing) return 0;
    if (gJob.phase == Phase::Writing)
        WriteFailed();
    else
        ReadFailed();
    return 0;
}

// Timer tick: an exchange the port dropped without calling its handlers (the port closed, the
// queue flushed when another detector was chosen) counts as unanswered, so the job goes on or
// ends instead of waiting for ever.
int Watch(int, int, int event, void*, int, int) {
    if (event != EventTimerTick || gJob.mode == Mode::Idle || gPending == 0) return 0;
    if (MessagesInQue() > 0) return 0;
    gPending = 0;
    if (gJob.phase == Phase::Writing) {
        WriteFailed();
    } else if (gJob.phase == Phase::Probing) {
        // A dropped question is no answer: a new address counts as free only when it was
        // asked and nothing answered.
        if (MessagesInQue() < 0)
            End(TrArgs(Tr("panels", "%1. Nothing was written."), {Gone()}));
        else if (!QueueProbe())
            End(NotQueued());
    } else {
        ReadFailed();
    }
    return 0;
}

bool Begin(Mode mode) {
    if (gJob.mode != Mode::Idle) return false;
    // An exchange a stopped job left on the line may still end here: a read reply is taken
    // only for the block and detector asked, and what a restore writes is read back.
    gPending = 0;
    const int address = GetAddressFromActivePanel();
    if (address < 1) {
        MessagePopup(Title(), Tr("panels", "No detector is selected."));
        return false;
    }
    std::string path;
    if (FileSelectPopup(mode == Mode::Save ? Tr("panels", "Save settings") : Title(), Filter(),
                        mode == Mode::Save, path) != 1)
        return false;
    SettingsSnapshot file;
    if (mode != Mode::Save) {
        std::string text, error;
        if (ReadWholeFile(path, text, error) != 0) {
            MessagePopup(Title(), TrArgs(Tr("panels", "%1 could not be read: %2"), {path, error}));
            return false;
        }
        auto parsed = ParseSettings(text, error);
        if (!parsed) {
            MessagePopup(Title(), TrArgs(Tr("panels", "%1, %2"), {path, error}));
            return false;
        }
        file = std::move(*parsed);
    }
    // The service password is asked for before the job starts, never in the middle of it.
    const bool protocolAllowed =
        mode == Mode::Restore && Ticked(MAIN_RESTOREPROTOCOL) && gServiceCheck && gServiceCheck();
    gJob = Job{};
    gJob.protocolAllowed = protocolAllowed;
    gJob.mode = mode;
    gJob.address = address;
    gJob.path = path;
    gJob.file = std::move(file);
    gJob.totalSteps = static_cast<int>(SettingsBlocks().size()) + 1;
    DimGroup(true);
    ShowProgress();
    StartReads(Phase::Reading);
    return true;
}

}  // namespace

namespace {

// A record's "name = value" lines in the file's words or the user's; the values themselves are
// numbers but for the multiplex mode's few words and the matrices' "none".
std::vector<std::string> Decode(Words w, int block, int bit, const std::uint8_t* b) {
    auto line = [w](const char* name, std::string_view value) {
        return std::string(Say(w, name)) + " = " + std::string(value);
    };
    if (block == ParameterBlock::Read) {
        switch (bit) {
            case ParameterBlock::MuxMode.bit: {
                // As the multiplex panel shows it; bits 3 to 7 of byte 0 mean nothing.
                static constexpr const char* Speeds[] = {
                    ZAN_TR_NOOP("panels", "4 loops share the cycle"),
                    ZAN_TR_NOOP("panels", "2 loops share the cycle"),
                    ZAN_TR_NOOP("panels", "1 loop alone"), ZAN_TR_NOOP("panels", "speed code 3")};
                const MuxGrid g = MuxGridFromRecord(b);
                return {line(ZAN_TR_NOOP("panels", "Speed"),
                             std::to_string(g.speed) + " (" +
                                 Say(w, Speeds[static_cast<std::size_t>(g.speed)]) + ")"),
                        line(ZAN_TR_NOOP("panels", "Cycle flag"),
                             Say(w, g.cycleFlag ? ZAN_TR_NOOP("panels", "set")
                                                : ZAN_TR_NOOP("panels", "clear"))),
                        line(ZAN_TR_NOOP("panels", "Slot sequence"), MuxSequenceText(g.slotLoop))};
            }
            case ParameterBlock::FrequencyRange.bit:
                return Named(w, std::span(IndividualRangeFields),
                             {ZAN_TR_NOOP("panels", "Frequency range")},
                             ZAN_TR_NOOP("panels", "%1 loop %2"), b);
            case ParameterBlock::Sensitivity.bit:
                return Named(w, std::span(LevelFields),
                             {ZAN_TR_NOOP("panels", "Level"), ZAN_TR_NOOP("panels", "Hysteresis")},
                             ZAN_TR_NOOP("panels", "%1 loop %2"), b);
            case ParameterBlock::HoldTime.bit:
                return Named(w, std::span(HoldTimeFields), {ZAN_TR_NOOP("panels", "Hold time")},
                             ZAN_TR_NOOP("panels", "%1 loop %2"), b);
            case ParameterBlock::OutputMode.bit:
                return Named(
                    w, std::span(OutputModeFields),
                    {ZAN_TR_NOOP("panels", "Mode"), ZAN_TR_NOOP("panels", "Invert"),
                     ZAN_TR_NOOP("panels", "Error flag 1"), ZAN_TR_NOOP("panels", "Error flag 2"),
                     ZAN_TR_NOOP("panels", "Error flag 3"), ZAN_TR_NOOP("panels", "Error flag 4")},
                    ZAN_TR_NOOP("panels", "%1 output %2"), b);
            case ParameterBlock::DirectionLogic.bit:
                return Named(w, std::span(DirectionLogicFields), {ZAN_TR_NOOP("panels", "Logic")},
                             ZAN_TR_NOOP("panels", "%1 selector %2"), b);
            case ParameterBlock::OutputTiming.bit:
            case ParameterBlock::OutputTiming2.bit:
                return Named(w, std::span(OutputTimingFields),
                             {ZAN_TR_NOOP("panels", "On delay"), ZAN_TR_NOOP("panels", "Off delay"),
                              ZAN_TR_NOOP("panels", "Min. signal duration")},
                             ZAN_TR_NOOP("panels", "%1 output %2"), b);
            default:
                break;
        }
    }
    if (block == CrossingBlock::Read)
        return {line(ZAN_TR_NOOP("panels", "Crossing parameter 1"),
                     std::to_string(FieldValue(CrossingFields[0], b))),
                line(ZAN_TR_NOOP("panels", "Crossing parameter 2"),
                     std::to_string(FieldValue(CrossingFields[1], b)))};
    if (block == RS485Block::Read) {
        switch (bit) {
            case RS485Block::Para.bit:
                return {line(ZAN_TR_NOOP("panels", "Interface parameter low"),
                             std::to_string(RS485Block::ParaLow(b[0]))),
                        line(ZAN_TR_NOOP("panels", "Interface parameter high"),
                             std::to_string(RS485Block::ParaHigh(b[0])))};
            case RS485Block::Address.bit:
                return {line(ZAN_TR_NOOP("panels", "Bus address"), std::to_string(b[0])),
                        line(ZAN_TR_NOOP("panels", "Address offset"), std::to_string(b[1]))};
            case RS485Block::Protocol.bit:
                return {line(ZAN_TR_NOOP("panels", "Protocol"),
                             std::to_string(static_cast<std::int8_t>(b[0]))),
                        line(ZAN_TR_NOOP("panels", "Options"), Hex({b[1]}))};
            default:
                break;
        }
    }
    if (block == MatrixBlock::Read) {
        switch (bit) {
            case MatrixBlock::Presence.bit:
                return MatrixRows(w, ZAN_TR_NOOP("panels", "Presence"), 4, b);
            case MatrixBlock::Direction.bit:
                return MatrixRows(w, ZAN_TR_NOOP("panels", "Direction"), 8, b);
            case MatrixBlock::Classification.bit:
                return MatrixRows(w, ZAN_TR_NOOP("panels", "Classification"), 8, b);
            default:
                break;
        }
    }
    const SettingsRecord* e = FindSettingsRecord(block, bit);
    return Bytes(w, b, e ? e->record->size : 0);
}

}  // namespace

std::vector<std::string> DecodeSettingsRecord(int block, int bit, const std::uint8_t* b) {
    return Decode(Words::File, block, bit, b);
}

std::vector<SettingsDifference> CompareSettings(const SettingsSnapshot& file,
                                                const SettingsSnapshot& detector) {
    std::vector<SettingsDifference> out;
    for (const SavedRecord& f : file.records) {
        const SavedRecord* d = detector.Find(f.block, f.bit);
        if (!d || d->bytes == f.bytes) continue;
        out.push_back({FindSettingsRecord(f.block, f.bit), f.bytes, d->bytes,
                       DecodeSettingsRecord(f.block, f.bit, f.bytes.data()),
                       DecodeSettingsRecord(d->block, d->bit, d->bytes.data())});
    }
    return out;
}

namespace {

struct ValuePair {
    std::string name, file, detector;
};

// The values of a record that differ, paired by their names: a value one side has and the
// other has not (a matrix row's own bits, shown only when they are not the fixed ones) pairs
// with "-".
std::vector<ValuePair> DifferingValues(const std::vector<std::string>& fileValues,
                                       const std::vector<std::string>& detectorValues) {
    auto split = [](const std::string& line) {
        const auto eq = line.find(" = ");
        return eq == std::string::npos ? std::pair{line, std::string()}
                                       : std::pair{line.substr(0, eq), line.substr(eq + 3)};
    };
    std::vector<ValuePair> out;
    std::vector<bool> matched(detectorValues.size(), false);
    for (const std::string& f : fileValues) {
        const auto [name, value] = split(f);
        std::string other = "-";
        for (std::size_t i = 0; i < detectorValues.size(); ++i) {
            const auto [dname, dvalue] = split(detectorValues[i]);
            if (matched[i] || dname != name) continue;
            matched[i] = true;
            other = dvalue;
            break;
        }
        if (other != value) out.push_back({name, value, other});
    }
    for (std::size_t i = 0; i < detectorValues.size(); ++i) {
        if (matched[i]) continue;
        const auto [name, value] = split(detectorValues[i]);
        out.push_back({name, "-", value});
    }
    return out;
}

}  // namespace

std::string DescribeDifferences(const std::vector<SettingsDifference>& diffs) {
    if (diffs.empty()) return "No differences.\n";
    std::string s;
    for (const auto& d : diffs) {
        s += std::string(d.entry->name) + " (file " + Hex(d.fileBytes) + ", detector " +
             Hex(d.detectorBytes) + ")\n";
        for (const ValuePair& v : DifferingValues(d.fileValues, d.detectorValues))
            s += "  " + v.name + ": file " + v.file + ", detector " + v.detector + "\n";
    }
    return s;
}

namespace {

// A side's values in the user's words, decoded again from its bytes; the values it was given
// when the bytes are not a whole record.
std::vector<std::string> ShownValues(const SettingsDifference& d,
                                     const std::vector<std::uint8_t>& bytes,
                                     const std::vector<std::string>& given) {
    if (static_cast<int>(bytes.size()) != d.entry->record->size) return given;
    return Decode(Words::Shown, d.entry->block, d.entry->record->bit, bytes.data());
}

}  // namespace

TableRows DifferenceRows(const std::vector<SettingsDifference>& diffs) {
    TableRows rows = {{Tr("panels", "Record"), Tr("panels", "Value"), Tr("panels", "File"),
                       Tr("panels", "Detector")}};
    for (const auto& d : diffs) {
        const std::size_t first = rows.size();
        const std::string name = Shown(*d.entry);
        for (const ValuePair& v :
             DifferingValues(ShownValues(d, d.fileBytes, d.fileValues),
                             ShownValues(d, d.detectorBytes, d.detectorValues)))
            rows.push_back(
                {rows.size() == first ? name : std::string(), v.name, v.file, v.detector});
        // Bytes that differ where no value shows it (bits no panel uses): the bytes themselves.
        if (rows.size() == first)
            rows.push_back({name, Tr("panels", "bytes"), Hex(d.fileBytes), Hex(d.detectorBytes)});
    }
    return rows;
}

void SetSettingsServiceCheck(ServiceCheck check) {
    gServiceCheck = check;
}

bool SettingsJobRunning() {
    return gJob.mode != Mode::Idle;
}

int SaveSettings(int, int, int event, void*, int, int) {
    if (event == EventCommit) Begin(Mode::Save);
    return 0;
}

int CompareSettingsFile(int, int, int event, void*, int, int) {
    if (event == EventCommit) Begin(Mode::Compare);
    return 0;
}

int RestoreSettings(int, int, int event, void*, int, int) {
    if (event == EventCommit) Begin(Mode::Restore);
    return 0;
}

int StopSettings(int, int, int event, void*, int, int) {
    if (event != EventCommit || gJob.mode == Mode::Idle) return 0;
    const bool writing = gJob.mode == Mode::Restore && gJob.phase == Phase::Writing;
    const bool wrote = gJob.mode == Mode::Restore &&
                       (gJob.phase == Phase::Writing || gJob.phase == Phase::Verifying);
    std::string message;
    if (!wrote)
        message = gJob.mode == Mode::Save
                      ? Tr("panels", "Stopped. Nothing was written to the detector or to the file.")
                      : Tr("panels", "Stopped. Nothing was written to the detector.");
    else if (writing)
        message = TrArgs(Tr("panels",
                            "Stopped. The detector keeps the records written so far "
                            "(%1); the write of %2 was on the line and may or may not "
                            "have taken. Nothing was verified."),
                         {WrittenList(), Shown(*gJob.writes[gJob.written])});
    else
        message = TrArgs(Tr("panels",
                            "Stopped while reading back. Every differing record was "
                            "written (%1); nothing was verified."),
                         {WrittenList()});
    End(message);
    return 0;
}

void RegisterSettingsJob() {
    RegisterCtrlCallback("SaveSettings", SaveSettings);
    RegisterCtrlCallback("CompareSettingsFile", CompareSettingsFile);
    RegisterCtrlCallback("RestoreSettings", RestoreSettings);
    RegisterCtrlCallback("StopSettings", StopSettings);
    RegisterCtrlCallback("SettingsWatch", Watch);
}

std::vector<std::uint8_t> SettingsWriteBytes(const SettingsRecord& entry,
                                             const std::vector<std::uint8_t>& saved) {
    return WriteBytes(entry, saved);
}

std::vector<std::uint8_t> SettingsExpectedAfterWrite(const SettingsRecord& entry,
                                                     const std::vector<std::uint8_t>& saved) {
    return ExpectedAfterWrite(entry, saved);
}

NewAddress CheckNewBusAddress(int wanted, int current, std::span<const int> listed,
                              AddressProbe probe, std::string& why) {
    if (wanted == current) return NewAddress::Write;
    const std::string a = std::to_string(wanted);
    if (wanted < 1 || wanted > 254) {
        why = TrArgs(Tr("panels", "%1 is not a bus address (1 to 254)"), {a});
        return NewAddress::LeaveOut;
    }
    if (std::find(listed.begin(), listed.end(), wanted) != listed.end()) {
        why = TrArgs(Tr("panels", "address %1 is in use by detector %1 of the address list"), {a});
        return NewAddress::LeaveOut;
    }
    switch (probe) {
        case AddressProbe::NotAsked:
            return NewAddress::Ask;
        case AddressProbe::Answered:
            why = TrArgs(Tr("panels", "detector %1 answers at address %1 and is in the way"), {a});
            return NewAddress::LeaveOut;
        case AddressProbe::Silent:
            break;
    }
    return NewAddress::Write;
}

bool SettingsRestorable(const SettingsRecord& entry, bool protocolAllowed, std::string& why) {
    const bool kept = gJob.protocolAllowed;
    gJob.protocolAllowed = protocolAllowed;
    const bool restorable = Restorable(entry, why);
    gJob.protocolAllowed = kept;
    return restorable;
}
