#include "SettingsJob.h"

#include <QDateTime>
#include <algorithm>
#include <cstdio>

#include "PanelDirectionLogic.h"
#include "PanelFrequency.h"
#include "PanelHoldTime.h"
#include "PanelLevel.h"
#include "PanelOutputMode.h"
#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_ids.h"
#include "files.h"
#include "ui.h"

namespace {

constexpr std::string_view kFilter = "ZAN R2Q settings (*.zans);;All files (*)";
constexpr std::string_view kTitle = "Settings file";

// --- Decoding for people ---------------------------------------------------------------------

template <std::size_t N>
std::vector<std::string> Named(std::span<const Field, N> fields,
                               std::initializer_list<const char*> groups, const char* unit,
                               const std::uint8_t* bytes) {
    std::vector<std::string> out;
    const std::vector<const char*> names(groups);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const char* group = names[std::min(i / 4, names.size() - 1)];
        out.push_back(std::string(group) + " " + unit + " " + std::to_string(i % 4 + 1) + " = " +
                      std::to_string(FieldValue(fields[i], bytes)));
    }
    return out;
}

std::vector<std::string> Bytes(const std::uint8_t* bytes, int size) {
    std::vector<std::string> out;
    for (int i = 0; i < size; ++i)
        out.push_back("byte " + std::to_string(i) + " = " + std::to_string(bytes[i]));
    return out;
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
        out[0] &= 0x37;  // the interface panel's two fields; the other bits go as 0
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

// --- The job ---------------------------------------------------------------------------------

enum class Mode { Idle, Save, Compare, Restore };
enum class Phase { Reading, Writing, Verifying };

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

void End(std::string_view message) {
    gJob.mode = Mode::Idle;
    DimGroup(false);
    if (!message.empty()) MessagePopup(kTitle, message);
}

std::string BlockName(int code) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X", code);
    switch (code) {
        case ParameterBlock::Read:
            return std::string("detector parameters (block ") + buf + ")";
        case RS485Block::Read:
            return std::string("RS-485 interface (block ") + buf + ")";
        case CrossingBlock::Read:
            return std::string("crossing parameters (block ") + buf + ")";
        case MatrixBlock::Read:
            return std::string("IO matrices (block ") + buf + ")";
        case LoopDataBlock::Read:
            return std::string("detector version (block ") + buf + ")";
        default:
            return std::string("block ") + buf;
    }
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
    if (!QueueRead()) End("The request could not be queued: is the port open?");
}

// Takes the records of a reply to the read in progress; false when the reply is not the one
// asked for (another block, another detector, records missing, too short).
bool TakeReply(const std::uint8_t* bytes, int length) {
    const Step& s = gJob.reads[gJob.at];
    if (length < 7) return false;
    const int n = bytes[1];
    if (length < n + 6 || n < 3) return false;
    const int code = bytes[4], address = bytes[5], mask = bytes[6];
    if (code != s.code || address != gJob.address || (mask & s.mask) != s.mask) return false;
    const int index = DataBlockIndex(code);
    if (index < 0) return false;
    int cursor = 7;
    const int endOfRecords = 4 + n;
    std::vector<SavedRecord> taken;
    for (const Record& r : DataBlocks[static_cast<std::size_t>(index)].records) {
        if (!(mask & r.mask)) continue;
        if (cursor + r.size > endOfRecords) return false;
        if (s.mask & r.mask) {
            if (code == LoopDataBlock::Read) {
                std::string version;
                GetCtrlVal(PanHdlMain, MAIN_VERSION, version);
                gJob.detector.version = version;
            } else {
                SavedRecord rec{code, r.bit,
                                std::vector<std::uint8_t>(bytes + cursor, bytes + cursor + r.size),
                                DecodeSettingsRecord(code, r.bit, bytes + cursor)};
                taken.push_back(std::move(rec));
            }
        }
        cursor += r.size;
    }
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
        if (!QueueRead()) End("The request could not be queued: is the port open?");
        return;
    }
    AfterReads();
}

std::string Gone();

void ReadFailed() {
    if (MessagesInQue() < 0) {
        const bool wrote = gJob.mode == Mode::Restore && gJob.phase == Phase::Verifying;
        End(Gone() + (wrote ? ". Every differing record was written; nothing was verified."
                            : ". Nothing was written."));
        return;
    }
    if (gJob.attempt < SettingsAttempts) {
        ++gJob.attempt;
        if (QueueRead()) return;
    }
    const std::string block = BlockName(gJob.reads[gJob.at].code);
    switch (gJob.mode) {
        case Mode::Save:
            End("Detector " + std::to_string(gJob.address) + " did not answer for the " + block +
                ". Nothing was written.");
            break;
        case Mode::Compare:
            End("Detector " + std::to_string(gJob.address) + " did not answer for the " + block +
                ". Nothing was compared.");
            break;
        case Mode::Restore:
            End(gJob.phase == Phase::Reading
                    ? "Detector " + std::to_string(gJob.address) + " did not answer for the " +
                          block + ". Nothing was written."
                    : "All differing records were written, but detector " +
                          std::to_string(gJob.address) + " did not answer for the " + block +
                          " when read back: the restore is not verified.");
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
        why = "read only, never written";
        return false;
    }
    if (e.block == RS485Block::Read) {
        if (e.record->bit == RS485Block::Para.bit && !Ticked(MAIN_RESTOREINTERFACE)) {
            why = "left out: RS-485 interface not ticked";
            return false;
        }
        if (e.record->bit == RS485Block::Address.bit && !Ticked(MAIN_RESTOREADDRESS)) {
            why = "left out: bus address not ticked";
            return false;
        }
        if (e.record->bit == RS485Block::Protocol.bit) {
            if (!Ticked(MAIN_RESTOREPROTOCOL)) {
                why = "left out: RS-485 protocol not ticked";
                return false;
            }
            if (!gJob.protocolAllowed) {
                why = "left out: needs the service password";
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
        End("Nothing to write: the detector already holds the file's settings.");
        return;
    }
    if (!QueueWrite()) End("The write could not be queued: is the port open?");
}

std::string WrittenList() {
    std::string s;
    for (std::size_t i = 0; i < gJob.written; ++i)
        s += (s.empty() ? "" : ", ") + std::string(gJob.writes[i]->name);
    return s.empty() ? "none" : s;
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
        if (!QueueWrite()) End("The write could not be queued: is the port open?");
        return;
    }
    StartReads(Phase::Verifying);
}

std::string Gone() {
    return "Detector " + std::to_string(gJob.address) +
           " could not be reached any more: the port is closed";
}

void WriteFailed() {
    if (MessagesInQue() < 0) {
        End(Gone() + ", during the write of " + std::string(gJob.writes[gJob.written]->name) +
            ". The restore stopped there; the detector keeps the records written before it (" +
            WrittenList() + "); whether " + std::string(gJob.writes[gJob.written]->name) +
            " took is not known.");
        return;
    }
    if (gJob.attempt < SettingsAttempts) {
        ++gJob.attempt;
        if (QueueWrite()) return;
    }
    End("Detector " + std::to_string(gJob.address) + " did not take the write of " +
        std::string(gJob.writes[gJob.written]->name) +
        ". The restore stopped there; the detector keeps the records written before it (" +
        WrittenList() + ").");
}

void Verify() {
    std::string failed;
    for (const SettingsRecord* e : gJob.writes) {
        const SavedRecord* want = gJob.file.Find(e->block, e->record->bit);
        const SavedRecord* got = gJob.detector.Find(e->block, e->record->bit);
        if (!got || got->bytes != ExpectedAfterWrite(*e, want->bytes))
            failed += (failed.empty() ? "" : ", ") + std::string(e->name);
    }
    const std::string who = "Detector " + std::to_string(gJob.address);
    if (failed.empty())
        End(who + ": restored and verified (" + std::to_string(gJob.writes.size()) +
            " records written).");
    else
        End(who + ": these records did not take: " + failed + ".");
}

void AfterReads() {
    switch (gJob.mode) {
        case Mode::Save: {
            gJob.detector.savedAt =
                QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
            std::string error;
            if (WriteFileAtomically(gJob.path, FormatSettings(gJob.detector), error) != 0) {
                End("The settings could not be written to " + gJob.path + ": " + error +
                    ". The file is as it was.");
                return;
            }
            End("Settings of detector " + std::to_string(gJob.address) + " saved to " + gJob.path +
                ".");
            return;
        }
        case Mode::Compare: {
            const auto diffs = CompareSettings(gJob.file, gJob.detector);
            End("Detector " + std::to_string(gJob.address) + " against " + gJob.path + ":\n\n" +
                DescribeDifferences(diffs));
            return;
        }
        case Mode::Restore: {
            if (gJob.phase == Phase::Verifying) {
                Verify();
                return;
            }
            const auto diffs = CompareSettings(gJob.file, gJob.detector);
            gJob.writes.clear();
            std::string leftOut;
            for (const auto& d : diffs) {
                std::string why;
                if (Restorable(*d.entry, why))
                    gJob.writes.push_back(d.entry);
                else
                    leftOut += "\n" + std::string(d.entry->name) + ": " + why;
            }
            // A new bus address goes last, so every other record reaches the detector first.
            std::stable_partition(gJob.writes.begin(), gJob.writes.end(), [](const auto* e) {
                return !(e->block == RS485Block::Read && e->record->bit == RS485Block::Address.bit);
            });
            if (diffs.empty()) {
                End("Detector " + std::to_string(gJob.address) +
                    " already holds the file's settings. Nothing was written.");
                return;
            }
            std::string question = "Detector " + std::to_string(gJob.address) + " against " +
                                   gJob.path + ":\n\n" + DescribeDifferences(diffs);
            if (!leftOut.empty()) question += "\nNot restored:" + leftOut + "\n";
            if (gJob.writes.empty()) {
                End(question + "\nNothing of it can be written.");
                return;
            }
            question +=
                "\nWrite " + std::to_string(gJob.writes.size()) + " records to the detector?";
            if (ConfirmPopup(kTitle, question) != 1) {
                End("Nothing was written.");
                return;
            }
            gJob.totalSteps = gJob.doneSteps + static_cast<int>(gJob.writes.size()) +
                              static_cast<int>(SettingsBlocks().size());
            StartWrites();
            return;
        }
        case Mode::Idle:
            return;
    }
}

int Answer(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    AnswerFromDet(context, kind, bytes, length);
    if (gPending > 0) --gPending;
    if (gJob.mode == Mode::Idle || gJob.phase == Phase::Writing) return 0;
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
    if (gJob.mode == Mode::Idle) return 0;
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
    if (gJob.phase == Phase::Writing)
        WriteFailed();
    else
        ReadFailed();
    return 0;
}

bool Begin(Mode mode) {
    if (gJob.mode != Mode::Idle) return false;
    // An exchange a stopped job left on the line may still end here: a read reply is taken
    // only for the block and detector asked, and what a restore writes is read back.
    gPending = 0;
    const int address = GetAddressFromActivePanel();
    if (address < 1) {
        MessagePopup(kTitle, "No detector is selected.");
        return false;
    }
    std::string path;
    if (FileSelectPopup(mode == Mode::Save ? "Save settings" : "Settings file", kFilter,
                        mode == Mode::Save, path) != 1)
        return false;
    SettingsSnapshot file;
    if (mode != Mode::Save) {
        std::string text, error;
        if (ReadWholeFile(path, text, error) != 0) {
            MessagePopup(kTitle, path + " could not be read: " + error);
            return false;
        }
        auto parsed = ParseSettings(text, error);
        if (!parsed) {
            MessagePopup(kTitle, path + ", " + error);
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

std::vector<std::string> DecodeSettingsRecord(int block, int bit, const std::uint8_t* b) {
    if (block == ParameterBlock::Read) {
        switch (bit) {
            case ParameterBlock::FrequencyRange.bit:
                return Named(std::span(IndividualRangeFields), {"Frequency range"}, "loop", b);
            case ParameterBlock::Sensitivity.bit:
                return Named(std::span(LevelFields), {"Level", "Hysteresis"}, "loop", b);
            case ParameterBlock::HoldTime.bit:
                return Named(std::span(HoldTimeFields), {"Hold time"}, "loop", b);
            case ParameterBlock::OutputMode.bit:
                return Named(std::span(OutputModeFields),
                             {"Mode", "Invert", "Error flag 1", "Error flag 2", "Error flag 3",
                              "Error flag 4"},
                             "output", b);
            case ParameterBlock::DirectionLogic.bit:
                return Named(std::span(DirectionLogicFields), {"Logic"}, "selector", b);
            case ParameterBlock::OutputTiming.bit:
            case ParameterBlock::OutputTiming2.bit:
                return Named(std::span(OutputTimingFields),
                             {"On delay", "Off delay", "Min. signal duration"}, "output", b);
            default:
                break;
        }
    }
    if (block == CrossingBlock::Read)
        return {"Crossing parameter 1 = " + std::to_string(FieldValue(CrossingFields[0], b)),
                "Crossing parameter 2 = " + std::to_string(FieldValue(CrossingFields[1], b))};
    if (block == RS485Block::Read) {
        switch (bit) {
            case RS485Block::Para.bit:
                return {"Interface parameter low = " + std::to_string(b[0] & 0x07),
                        "Interface parameter high = " + std::to_string((b[0] >> 4) & 0x03)};
            case RS485Block::Address.bit:
                return {"Bus address = " + std::to_string(b[0]),
                        "Address offset = " + std::to_string(b[1])};
            case RS485Block::Protocol.bit:
                return {"Protocol = " + std::to_string(static_cast<std::int8_t>(b[0])),
                        "Options = " + Hex({b[1]})};
            default:
                break;
        }
    }
    const SettingsRecord* e = FindSettingsRecord(block, bit);
    return Bytes(b, e ? e->record->size : 0);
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

std::string DescribeDifferences(const std::vector<SettingsDifference>& diffs) {
    if (diffs.empty()) return "No differences.\n";
    std::string s;
    for (const auto& d : diffs) {
        s += std::string(d.entry->name) + " (file " + Hex(d.fileBytes) + ", detector " +
             Hex(d.detectorBytes) + ")\n";
        for (std::size_t i = 0; i < d.fileValues.size() && i < d.detectorValues.size(); ++i) {
            if (d.fileValues[i] == d.detectorValues[i]) continue;
            const std::string& fv = d.fileValues[i];
            const auto eq = fv.find(" = ");
            s += "  " + fv.substr(0, eq) + ": file " + fv.substr(eq + 3) + ", detector " +
                 d.detectorValues[i].substr(d.detectorValues[i].find(" = ") + 3) + "\n";
        }
    }
    return s;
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
    const bool wrote = gJob.mode == Mode::Restore && gJob.phase != Phase::Reading;
    std::string message;
    if (!wrote)
        message = "Stopped. Nothing was written to the detector" +
                  std::string(gJob.mode == Mode::Save ? " or to the file." : ".");
    else if (writing)
        message = "Stopped. The detector keeps the records written so far (" + WrittenList() +
                  "); the write of " + std::string(gJob.writes[gJob.written]->name) +
                  " was on the line and may or may not have taken. Nothing was verified.";
    else
        message = "Stopped while reading back. Every differing record was written (" +
                  WrittenList() + "); nothing was verified.";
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

bool SettingsRestorable(const SettingsRecord& entry, bool protocolAllowed, std::string& why) {
    const bool kept = gJob.protocolAllowed;
    gJob.protocolAllowed = protocolAllowed;
    const bool restorable = Restorable(entry, why);
    gJob.protocolAllowed = kept;
    return restorable;
}
