// SPDX-License-Identifier: GPL-3.0-or-later
// The send box of the monitor panel: the text conversion, the input mask driven by real key
// events through the entry, the frame buttons, the length field, and sending beside the system's
// own traffic.
#include <string>

#include "link_fixture.h"
#include "zancom_sendbox.h"

namespace linktest {
namespace {

// --- Conversion -------------------------------------------------------------------------------

struct ParseCase {
    const char* text;
    int count;  // -1: malformed
    Bytes bytes;
};

TEST(HexProtConversion, GroupsDigitsAndBlanks) {
    const ParseCase cases[] = {
        {"10 05 07 0C 04 ", 5, {0x10, 0x05, 0x07, 0x0C, 0x04}},
        {"10 05 07 0C 04", 5, {0x10, 0x05, 0x07, 0x0C, 0x04}},  // last blank missing
        {"10 0a 0B ff ", 4, {0x10, 0x0A, 0x0B, 0xFF}},
        {"", 0, {}},
        {"10 5", -1, {}},     // ends on a group's first digit
        {"1005", -1, {}},     // third character must be a blank
        {"1G ", -1, {}},      // second digit
        {" 10", -1, {}},      // first digit
        {"10 05  ", -1, {}},  // a blank where a digit belongs
    };
    for (const ParseCase& c : cases) {
        std::uint8_t bytes[MaxProtLen] = {};
        EXPECT_EQ(ParseHexProt(c.text, bytes, MaxProtLen), c.count) << '"' << c.text << '"';
        // The bytes are compared only for a positive count; what a malformed text leaves in the
        // buffer is not laid down here.
        if (c.count > 0) {
            EXPECT_EQ(Bytes(bytes, bytes + c.count), c.bytes) << c.text;
        }
    }
}

TEST(HexProtConversion, NeverWritesBeyondItsBuffer) {
    std::string text;
    for (int i = 0; i < 101; ++i) text += "AB ";
    // The extra last byte is a guard. It starts as 0 and every group of the text is AB, so a write
    // one past the limit would change it.
    std::uint8_t bytes[MaxProtLen + 1] = {};
    EXPECT_EQ(ParseHexProt(text, bytes, MaxProtLen), -1);
    EXPECT_EQ(bytes[MaxProtLen], 0);
    // Cuts the text to exactly MaxProtLen groups of three characters, the longest text that is
    // accepted.
    text.resize(3 * MaxProtLen);
    EXPECT_EQ(ParseHexProt(text, bytes, MaxProtLen), MaxProtLen);
}

TEST(HexProtConversion, AMalformedTextIsReportedOnceAndGivesNothing) {
    // This test has no fixture, so it empties the list of popups itself; one left from an earlier
    // test would spoil the count below.
    ClearPopupsAsked();
    SetPopupResponder([](const PopupRecord&, std::string&) { return 0; });
    std::uint8_t bytes[MaxProtLen];
    // Malformed and empty text both return 0. Only the message tells them apart, which is why
    // three calls must leave exactly one popup.
    EXPECT_EQ(HexProtToBytes("10 5", bytes), 0);
    EXPECT_EQ(HexProtToBytes("", bytes), 0);
    EXPECT_EQ(HexProtToBytes("10 05", bytes), 2);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].title, "Error");
    EXPECT_EQ(PopupsAsked()[0].message, "Fehler im Sendeprotokoll!");
    SetPopupResponder(nullptr);
}

// --- The mask, key by key ---------------------------------------------------------------------

class SendboxTest : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would go on with a panel that may not exist.
        if (HasFatalFailure()) return;
        SetCtrlVal(panel, COMPANEL_SENDBOX, "");
        SetCtrlVal(panel, COMPANEL_SENDLENGTH, 0);
    }

    // The text and the cursor, as a test sets them up before the keys.
    void Start(const std::string& text, int cursor) {
        SetCtrlVal(panel, COMPANEL_SENDBOX, text);
        // The cursor is set after the text because the position refers to it. The length and
        // position fields are not set here; the tests read them after a key or a button has been
        // handled.
        SetCtrlAttribute(panel, COMPANEL_SENDBOX, AttrCursorPosition, cursor);
    }
    void Keys(std::initializer_list<int> keys) {
        for (int k : keys) UserKey(panel, COMPANEL_SENDBOX, k);
    }
    void Type(const std::string& chars) {
        // Each character is a key event of its own, so the mask has to build groups and blanks
        // from single digits, as it does for a person typing.
        for (char c : chars) UserKey(panel, COMPANEL_SENDBOX, c);
    }
    std::string Text() const {
        std::string t;
        GetCtrlVal(panel, COMPANEL_SENDBOX, t);
        return t;
    }
    int Int(int control) const {
        // Starts at -1, which no test expects, so a read that fails shows up as a mismatch instead
        // of passing as 0. Cursor and Selection do the same.
        int v = -1;
        GetCtrlVal(panel, control, v);
        return v;
    }
    int Cursor() const {
        int p = -1;
        GetCtrlAttribute(panel, COMPANEL_SENDBOX, AttrCursorPosition, p);
        return p;
    }
    int Selection() const {
        int n = -1;
        GetCtrlAttribute(panel, COMPANEL_SENDBOX, AttrSelectionLength, n);
        return n;
    }
};

TEST_F(SendboxTest, TypedDigitsFormGroupsAndOtherCharactersAreRefused) {
    // The second digit of a group brings its blank along: four keys give six characters, and the
    // cursor ends behind the blank.
    Type("1005");
    EXPECT_EQ(Text(), "10 05 ");
    EXPECT_EQ(Cursor(), 6);
    EXPECT_EQ(Int(COMPANEL_SENDLENGTH), 2);
    // The position counts groups, not characters: cursor 6 divided by 3 is 2.
    EXPECT_EQ(Int(COMPANEL_SENDPOSITION), 2);
    Type("G");
    EXPECT_EQ(Text(), "10 05 ");
    Type(" x-");
    EXPECT_EQ(Text(), "10 05 ");
    EXPECT_EQ(Cursor(), 6);
    Type("a");
    EXPECT_EQ(Text(), "10 05 a");
    // An unfinished group already counts towards the length: seven characters give (7 + 2) / 3 =
    // 3.
    EXPECT_EQ(Int(COMPANEL_SENDLENGTH), 3);
}

TEST_F(SendboxTest, DigitsOverwriteAndStepOverTheBlank) {
    Start("10 05 07 ", 0);
    Type("3");
    EXPECT_EQ(Text(), "30 05 07 ");
    EXPECT_EQ(Cursor(), 1);
    Type("4");
    EXPECT_EQ(Text(), "34 05 07 ");
    // The second digit would leave the cursor on the blank at 2, so it moves on to 3, the start of
    // the next group.
    EXPECT_EQ(Cursor(), 3);
    Type("ff");
    // Digits keep the case they were typed in; the mask does not turn them into capitals.
    EXPECT_EQ(Text(), "34 ff 07 ");
    EXPECT_EQ(Cursor(), 6);
    EXPECT_EQ(Int(COMPANEL_SENDPOSITION), 2);
}

TEST_F(SendboxTest, ADigitTypedOnABlankGoesIntoTheNextGroup) {
    // The cursor reaches a blank with a step from a group's middle, or at the end of a text
    // without its last blank.
    Start("10 05 07 ", 1);
    Keys({UiKeyRight});
    ASSERT_EQ(Cursor(), 2);
    Type("9");
    // The 9 skips the blank at 2 and replaces the 0 at 3, so 05 becomes 95 and the cursor stands
    // at 4, in the middle of that group.
    EXPECT_EQ(Text(), "10 95 07 ");
    EXPECT_EQ(Cursor(), 4);

    Start("10 05", 5);
    // The missing blank is added before the digit. Otherwise the text would become 10 057, which
    // is no row of groups.
    Type("7");
    EXPECT_EQ(Text(), "10 05 7");
    EXPECT_EQ(Cursor(), 7);
    Type("E");
    EXPECT_EQ(Text(), "10 05 7E ");
}

TEST_F(SendboxTest, ArrowsMoveByGroupFromAGroupStart) {
    Start("10 05 07 ", 0);
    Keys({UiKeyRight});
    EXPECT_EQ(Cursor(), 3);
    Keys({UiKeyRight});
    EXPECT_EQ(Cursor(), 6);
    // Behind the last blank is a group start as well: the step from 6 ends at 9, the end of the
    // text.
    Keys({UiKeyRight});
    EXPECT_EQ(Cursor(), 9);
    Keys({UiKeyLeft, UiKeyLeft});
    EXPECT_EQ(Cursor(), 3);
    Keys({UiKeyLeft});
    EXPECT_EQ(Cursor(), 0);
    Keys({UiKeyLeft});
    EXPECT_EQ(Cursor(), 0);
    EXPECT_EQ(Text(), "10 05 07 ");
    EXPECT_EQ(Selection(), 0);
    // The last group of a text without its last blank: the entry's own single step.
    Start("10 05 07", 6);
    // A whole group step from 6 would end at 9, but this text has only eight characters.
    Keys({UiKeyRight});
    EXPECT_EQ(Cursor(), 7);
}

TEST_F(SendboxTest, InsertAddsAZeroByteBeforeTheGroupUnderTheCursor) {
    Start("10 05 ", 4);
    // Cursor 4 is inside the group that starts at 3, so the zero byte goes in at 3 and the cursor
    // stands on its first digit. Typing AB then overwrites the new byte and leaves 05 alone.
    Keys({UiKeyInsert});
    EXPECT_EQ(Text(), "10 00 05 ");
    EXPECT_EQ(Cursor(), 3);
    EXPECT_EQ(Int(COMPANEL_SENDLENGTH), 3);
    Type("AB");
    EXPECT_EQ(Text(), "10 AB 05 ");
}

struct DeleteCase {
    const char* text;
    int cursor;
    int key;
    const char* after;
    int cursorAfter;
    // Counts an unfinished group too: the four characters of "10 0" give (4 + 2) / 3 = 2.
    int length;
};

TEST_F(SendboxTest, BackspaceAndDeleteTakeTheWholeGroup) {
    const DeleteCase cases[] = {
        // Backspace from anywhere behind or inside the middle group.
        {"10 05 07 ", 6, UiKeyBackspace, "10 07 ", 3, 2},
        {"10 05 07 ", 5, UiKeyBackspace, "10 07 ", 3, 2},
        {"10 05 07 ", 4, UiKeyBackspace, "10 07 ", 3, 2},
        // At a group's start backspace takes the group before it.
        {"10 05 07 ", 3, UiKeyBackspace, "05 07 ", 0, 2},
        // Fewer than two characters follow the group's start: the entry's deletion stands.
        {"10 05", 5, UiKeyBackspace, "10 0", 3, 2},
        {"10 05 07 ", 0, UiKeyBackspace, "10 05 07 ", 0, 3},
        // Forward delete from anywhere in a group, the first group too.
        {"10 05 07 ", 3, UiKeyDelete, "10 07 ", 3, 2},
        {"10 05 07 ", 5, UiKeyDelete, "10 07 ", 3, 2},
        {"10 05 07 ", 0, UiKeyDelete, "05 07 ", 0, 2},
        {"10 05 07 ", 1, UiKeyDelete, "05 07 ", 0, 2},
        {"10 05 07 ", 2, UiKeyDelete, "05 07 ", 0, 2},
        {"10 05 07 ", 9, UiKeyDelete, "10 05 07 ", 9, 3},
    };
    for (const DeleteCase& c : cases) {
        // Where a group is removed, backspace takes the one that starts at (cursor - 1) / 3 * 3
        // and delete the one at cursor / 3 * 3. From cursor 3, backspace therefore removes the
        // group at 0, but delete the group at 3.
        Start(c.text, c.cursor);
        Keys({c.key});
        const std::string what = std::string(c.text) + " at " + std::to_string(c.cursor) +
                                 (c.key == UiKeyDelete ? " delete" : " backspace");
        EXPECT_EQ(Text(), c.after) << what;
        EXPECT_EQ(Cursor(), c.cursorAfter) << what;
        EXPECT_EQ(Int(COMPANEL_SENDLENGTH), c.length) << what;
    }
}

TEST_F(SendboxTest, ContentBytesFollowAShortOrLongFrameAsItIsTyped) {
    // Values that appear in neither typed frame, so the check after three groups can tell whether
    // the fields were touched too early.
    SetCtrlVal(panel, COMPANEL_SENDBYTE1, 0x55);
    SetCtrlVal(panel, COMPANEL_SENDBYTE2, 0x66);
    Type("100a0b");
    EXPECT_EQ(Int(COMPANEL_SENDBYTE1), 0x55);  // three groups: neither kind of frame
    Type("1504");
    EXPECT_EQ(Text(), "10 0a 0b 15 04 ");
    // The fields hold numbers, not hex text: the groups 0a and 0b read back as 10 and 11. They are
    // the second and third byte of the five-byte frame.
    EXPECT_EQ(Int(COMPANEL_SENDBYTE1), 10);
    EXPECT_EQ(Int(COMPANEL_SENDBYTE2), 11);
    Start("", 0);
    Type("020303025101FF5504");
    // In the nine-byte frame the content bytes are the fifth and sixth.
    EXPECT_EQ(Int(COMPANEL_SENDBYTE1), 0x51);
    EXPECT_EQ(Int(COMPANEL_SENDBYTE2), 0x01);
}

TEST_F(SendboxTest, AFullTextCanStillBeOverwritten) {
    std::string full;
    for (int i = 0; i < SendboxMaxBytes; ++i) full += "11 ";
    // SendboxMaxBytes groups of three characters fill the entry: 255 characters are 85 groups.
    ASSERT_EQ(full.size(), 255u);
    Start(full, 3);
    Type("AB");
    // Overwriting keeps the size, so a full box still accepts digits wherever a group already
    // stands.
    EXPECT_EQ(Text().substr(0, 9), "11 AB 11 ");
    EXPECT_EQ(Text().size(), 255u);
    Start(full, 255);
    // At the end a digit would need character 256; it is refused, and neither text nor cursor
    // changes.
    Type("C");
    EXPECT_EQ(Text(), full);
    EXPECT_EQ(Cursor(), 255);
    // Insert on a full text would push the last byte off its end: it adds nothing.
    Start(full, 4);
    Keys({UiKeyInsert});
    EXPECT_EQ(Text(), full);
    // The cursor still moves from 4 to the start of its group, although nothing was inserted.
    EXPECT_EQ(Cursor(), 3);
}

// Whatever keys come, the text stays a row of groups; at most its last group is unfinished.
TEST_F(SendboxTest, AnyRunOfKeysKeepsTheGroups) {
    // Refused characters are in the list on purpose: g, the blank and the minus must leave the
    // groups intact between accepted keys, too.
    const int keys[] = {
        '0',         '7',         'a',       'F',        'g',       ' ',     '-', UiKeyBackspace,
        UiKeyDelete, UiKeyInsert, UiKeyLeft, UiKeyRight, UiKeyHome, UiKeyEnd};
    // A fixed seed makes each run press the same keys, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition, and the upper bits are used because the low bits of such a
    // generator repeat after a short period.
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    std::string trail;
    for (int i = 0; i < 3000; ++i) {
        const int key = keys[next() % std::size(keys)];
        trail += std::to_string(key) + " ";
        Keys({key});
        std::string text = Text();
        std::uint8_t bytes[MaxProtLen];
        // A lone first digit at the end is allowed while typing, but ParseHexProt refuses it, so
        // it is cut off before the check: "10 0" is tested as "10 ". A text that only lacks its
        // last blank needs no such cut.
        if (text.size() % 3 == 1) text.pop_back();
        ASSERT_GE(ParseHexProt(text, bytes, MaxProtLen), 0)
            << '"' << Text() << "\" after " << trail;
        ASSERT_LE(Text().size(), 255u);
        ASSERT_EQ(Int(COMPANEL_SENDLENGTH), (static_cast<int>(Text().size()) + 2) / 3);
        // Emptying the box every 200 keys brings the run back to short texts, where the edge cases
        // at the start of the text lie.
        if (i % 200 == 199) Start("", 0);
        // Keeps the failure message to the last 50 keys at most. Only the first 50 after the box
        // was emptied start from a known text; for later ones the run has to be repeated from
        // there.
        if (i % 50 == 49) trail.clear();
    }
}

// --- Frame buttons and length -----------------------------------------------------------------

TEST_F(SendboxTest, ShortFrameButtonBuildsTheFrameFromTheContentBytes) {
    Type("1005");
    SetCtrlVal(panel, COMPANEL_SENDBYTE1, 5);
    SetCtrlVal(panel, COMPANEL_SENDBYTE2, 7);
    UserCommit(panel, COMPANEL_SHORTPROT);
    // The checksum is the sum of the content bytes: 05 + 07 = 0C. The two groups typed before are
    // replaced, not extended.
    EXPECT_EQ(Text(), "10 05 07 0C 04 ");
    EXPECT_EQ(Int(COMPANEL_SENDLENGTH), 5);
    EXPECT_TRUE(PopupsAsked().empty());

    // From an empty box too, without a complaint; a malformed text is reported.
    Start("", 0);
    UserCommit(panel, COMPANEL_SHORTPROT);
    EXPECT_EQ(Text(), "10 05 07 0C 04 ");
    EXPECT_TRUE(PopupsAsked().empty());
    Start("10 5", 0);
    UserCommit(panel, COMPANEL_SHORTPROT);
    // The malformed text is reported, yet the frame is still built, since it takes its bytes from
    // the content fields and not from the text.
    EXPECT_EQ(Text(), "10 05 07 0C 04 ");
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].message, "Fehler im Sendeprotokoll!");
}

TEST_F(SendboxTest, LongFrameButtonKeepsTheDataAndFillsHeaderChecksumAndEnd) {
    Type("02030302");
    SetCtrlVal(panel, COMPANEL_SENDBYTE1, 0x11);
    SetCtrlVal(panel, COMPANEL_SENDBYTE2, 0x01);
    UserSetValue(panel, COMPANEL_SENDLENGTH, 9);
    UserCommit(panel, COMPANEL_LONGPROT);
    // The length bytes are the frame length less 6, here 9 - 6 = 3. The seventh byte was never
    // typed and is 00, so the checksum is 11 + 01 + 00 = 12.
    EXPECT_EQ(Text(), "02 03 03 02 11 01 00 12 04 ");
    EXPECT_EQ(Int(COMPANEL_SENDLENGTH), 9);

    // A data write: the data bytes typed after the header are kept, the frame grows to the
    // length, the content bytes come from their fields.
    Start("02 00 00 02 00 00 AA BB ", 0);
    SetCtrlVal(panel, COMPANEL_SENDBYTE1, 0x61);
    SetCtrlVal(panel, COMPANEL_SENDBYTE2, 0x03);
    SetCtrlVal(panel, COMPANEL_SENDLENGTH, 10);
    UserCommit(panel, COMPANEL_LONGPROT);
    // Ten bytes give length bytes of 04. The sum 61 + 03 + AA + BB is 1C9, of which only the low
    // byte C9 is kept.
    EXPECT_EQ(Text(), "02 04 04 02 61 03 AA BB C9 04 ");
    // Below 9 the length is taken as 9; bytes beyond the frame are dropped.
    SetCtrlVal(panel, COMPANEL_SENDLENGTH, 3);
    UserCommit(panel, COMPANEL_LONGPROT);
    // With nine bytes there is room for one data byte: AA stays, BB goes, and the old checksum is
    // not taken for data. The new one is the low byte of 61 + 03 + AA = 10E.
    EXPECT_EQ(Text(), "02 03 03 02 61 03 AA 0E 04 ");
    EXPECT_EQ(Int(COMPANEL_SENDLENGTH), 9);
    EXPECT_TRUE(PopupsAsked().empty());
}

TEST_F(SendboxTest, LengthPadsOrCutsAndFinishesAnUnfinishedGroup) {
    const struct {
        const char* text;
        int length;
        const char* after;
    } cases[] = {
        {"10 05 07 0C 04 ", 3, "10 05 07 "},
        {"10 05 07 0C 04 ", 7, "10 05 07 0C 04 00 00 "},
        {"10 05 07 0C 04", 5, "10 05 07 0C 04 "},
        {"10 5", 3, "10 05 00 "},
        {"10 5", 1, "10 "},
        {"", 2, "00 00 "},
        {"10 05 ", 0, ""},
    };
    for (const auto& c : cases) {
        Start(c.text, 0);
        // Entered as a user would, so the field's own handling runs. For "10 5" and length 3 the
        // single digit is first completed to 05, then one 00 is added.
        UserSetValue(panel, COMPANEL_SENDLENGTH, c.length);
        EXPECT_EQ(Text(), c.after) << c.text << " to " << c.length;
    }
}

// --- Sending ----------------------------------------------------------------------------------

TEST_F(SendboxTest, SendQueuesTheBytesBehindTheSystemsJobAndTheReplyIsLogged) {
    ASSERT_EQ(Queue(kRequest, 1, 7), 0);
    Cycle();
    ASSERT_EQ(peer->TakeWritten(), kRequest);
    // The typed frame has the same bytes as kLongReply, which is why what goes out is compared
    // with that constant below.
    Start("02 03 03 02 11 01 FF 11 04", 0);
    UserCommit(panel, COMPANEL_SEND);
    ASSERT_EQ(slot().jobCount, 2);
    // A typed frame has no answer handler; its reply shows up in the monitor log only.
    EXPECT_EQ(slot().jobs[1].onAnswer, nullptr);
    Cycle(3);
    EXPECT_TRUE(peer->TakeWritten().empty()) << "the typed frame waits for the system's job";

    peer->Send(kLongReply);
    Cycle();
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].context, 7);
    // The system's job ended in the cycle before, but the next frame has to wait for the send gap,
    // so time must pass here.
    RunMs(20);
    EXPECT_EQ(peer->TakeWritten(), kLongReply) << "the typed frame follows after the send gap";
    peer->Send(kAck);
    RunMs(50);
    EXPECT_EQ(slot().jobCount, 0);
    // Still the one answer from the system's job: the reply to the typed frame ended its job
    // without being recorded, and it was not taken as unrequested either.
    EXPECT_EQ(rec.answers.size(), 1u) << "a reply to the typed frame reaches no handler";
    EXPECT_TRUE(rec.unrequested.empty());

    const std::vector<std::string> lines = LogLines();
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    EXPECT_NE(all.find("  9| 02 03 03 02 11 01 FF 11 04 "), std::string::npos) << all;
    EXPECT_NE(all.find("  1| 06 "), std::string::npos) << all;
}

TEST_F(SendboxTest, AnEmptyBoxSendsNothingAndAMalformedOneAnEmptyJob) {
    UserCommit(panel, COMPANEL_SEND);
    EXPECT_EQ(slot().jobCount, 0);
    EXPECT_TRUE(PopupsAsked().empty());

    Start("10 5", 0);
    UserCommit(panel, COMPANEL_SEND);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].message, "Fehler im Sendeprotokoll!");
    ASSERT_EQ(slot().jobCount, 1);
    // The conversion returns 0 for malformed text, and that length is queued as it is. The job
    // then passes through the queue without writing a byte, but leaves a log line with length 0.
    EXPECT_EQ(slot().jobs[0].length, 0);
    Cycle();
    EXPECT_TRUE(peer->TakeWritten().empty());
    const std::vector<std::string> lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("   0| "), std::string::npos) << lines.back();
}

TEST_F(SendboxTest, AFullQueueDropsTheTypedFrameSilently) {
    for (int i = 0; i < MaxComJobs; ++i) ASSERT_EQ(Queue(kRequest), 0);
    Start("10 05 07 0C 04 ", 0);
    UserCommit(panel, COMPANEL_SEND);
    EXPECT_EQ(slot().jobCount, MaxComJobs);
    // Queue gives each job RecordAnswer while a typed frame carries no handler, so a null here
    // would mean it had replaced one of the waiting jobs.
    for (int i = 0; i < MaxComJobs; ++i) EXPECT_EQ(slot().jobs[i].onAnswer, RecordAnswer);
    EXPECT_TRUE(PopupsAsked().empty());
}

TEST_F(SendboxTest, EachMonitorSendsOnItsOwnPort) {
    constexpr int kOther = 9;
    // A slot keeps its contents when a port is closed and opened again, so it is reset to start
    // without traces of earlier tests.
    PortSlots[kOther - 1] = PortSlot{};
    MemoryPortPeer& other = AttachMemoryPort(kOther);
    const int otherPanel = OpenComPort(kOther);
    ASSERT_GT(otherPanel, 0);
    SetCtrlVal(otherPanel, COMPANEL_SENDBOX, "10 05 07 0C 04 ");
    UserCommit(otherPanel, COMPANEL_SEND);
    // One cycle serves both open ports, so a frame queued on the wrong one would turn up at the
    // other peer.
    Cycle();
    EXPECT_EQ(other.TakeWritten(), kShortFrame);
    EXPECT_TRUE(peer->TakeWritten().empty());
    // The port is closed while its memory port is still attached, and both are undone here because
    // the test set them up itself.
    CloseComPort(kOther);
    DetachMemoryPort(kOther);
}

}  // namespace
}  // namespace linktest
