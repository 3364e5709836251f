// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a detector's settings to a file, comparing a detector with a file, and restoring a
// file's settings to a detector, from the main panel's "Settings file" group.
//
// Each job works on the detector selected when it starts, by its address, and keeps exactly one
// exchange on the line at a time: it queues the next request or write from the answer handler of
// the one before, so polling and the user's own requests go on between them. A request that is
// not answered, or answered with something other than the block asked for, is sent again up to
// SettingsAttempts times in all before the job gives up.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "R2Q_Protokolle.h"
#include "SettingsFile.h"
#include "ui.h"

inline constexpr int SettingsAttempts = 3;

// Registers the group's callbacks.
void RegisterSettingsJob();

// The service password check the RS-485 protocol needs before it may be restored: true once the
// technician has given the password. Until one is handed in, the protocol is never restored.
using ServiceCheck = bool (*)();
void SetSettingsServiceCheck(ServiceCheck check);

// One record that differs between a file and a detector, with both decoded forms.
struct SettingsDifference {
    const SettingsRecord* entry;
    std::vector<std::uint8_t> fileBytes, detectorBytes;
    std::vector<std::string> fileValues, detectorValues;
};
// The records of `file` the detector holds otherwise, in file order (nothing when they agree).
std::vector<SettingsDifference> CompareSettings(const SettingsSnapshot& file,
                                                const SettingsSnapshot& detector);
// The text the comparison shows: per record its name and each value that differs, file value
// and detector value; "No differences." when there are none.
std::string DescribeDifferences(const std::vector<SettingsDifference>& diffs);
// The same as a table: the heads Record, Value, File, Detector, then one row per value that
// differs (the record's name on its first row only), or the bytes where no value shows the
// difference.
TableRows DifferenceRows(const std::vector<SettingsDifference>& diffs);
// The decoded "name = value" lines of a record, with the names the panels use.
std::vector<std::string> DecodeSettingsRecord(int block, int bit, const std::uint8_t* bytes);

// The rules of a restore, for a program that runs its own: the bytes it writes for a saved
// record (empty for one never written), what the detector answers once that write took, and
// whether the record is written at all by the group's ticks (with why not).
std::vector<std::uint8_t> SettingsWriteBytes(const SettingsRecord& entry,
                                             const std::vector<std::uint8_t>& saved);
std::vector<std::uint8_t> SettingsExpectedAfterWrite(const SettingsRecord& entry,
                                                     const std::vector<std::uint8_t>& saved);
bool SettingsRestorable(const SettingsRecord& entry, bool protocolAllowed, std::string& why);

// A restore writes a new bus address only where no other detector is: otherwise two detectors
// would share the address, and the read-back would hear the other one. Before anything is
// written it asks the bus at the new address with a request of the bus address record (RS-485
// block), SettingsProbeAttempts times in all as the search asks an address, and whatever
// answers, acknowledge or frame, means something is there.
inline constexpr int SettingsProbeAttempts = HelloSends;
// What the bus said at the new address: not asked yet, something answered, or nothing did.
enum class AddressProbe { NotAsked, Answered, Silent };
enum class NewAddress { Write, Ask, LeaveOut };
// Decides for bus address `wanted` of the file, on the detector that answers at `current`:
// Write when it may be written (also when it is `current`: at most the offset changes); Ask when
// the bus must be asked at `wanted` first; LeaveOut, with `why` naming the detector in the way,
// when `wanted` is no bus address (1 to 254), when `listed` (the other detectors the program
// works with, by address; `current` among them is ignored) names it, or when something answered
// there.
NewAddress CheckNewBusAddress(int wanted, int current, std::span<const int> listed,
                              AddressProbe probe, std::string& why);

// True while a job runs.
bool SettingsJobRunning();

// Commit callbacks of the group.
int SaveSettings(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int CompareSettingsFile(int panel, int control, int event, void* callbackData, int eventData1,
                        int eventData2);
int RestoreSettings(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);
int StopSettings(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
