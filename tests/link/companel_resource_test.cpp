// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor panel's resource file against its ids header, and its layout rules.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "companel_ids.h"
#include "resource.h"
#include "zancom.h"

namespace {

// Parses the monitor panel's resource file anew for each test and looks up the COMPANEL panel in
// it. The tests then compare that panel with the ids header and check its names, layout and
// selected settings. The IntKey helpers turn the text values of keys into numbers for the layout
// test.
class CompanelResource : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // A fatal failure here keeps the test body from running, so the tests can use panel
        // without checking it for null.
        ASSERT_EQ(ParseResourceFile(ResourcePath(CompanelFile), file, error), 0) << error;
        panel = file.FindPanel(COMPANEL);
        ASSERT_NE(panel, nullptr);
    }
    // A missing key reads as 0, while text that does not start with a number makes std::stoi
    // throw, which fails the test.
    static int IntKey(const ResourcePanel& p, const char* key) {
        const std::string* v = p.Find(key);
        return v ? std::stoi(*v) : 0;
    }
    static int IntKey(const ResourceControl& c, const char* key, int fallback) {
        const std::string* v = c.Find(key);
        return v ? std::stoi(*v) : fallback;
    }
    ResourceFile file;
    const ResourcePanel* panel = nullptr;
};

TEST_F(CompanelResource, IdsHeaderAndFileAgree) {
    std::map<std::string, int> header;
    for (const UirIdName& n : kCompanelIds) header[n.name] = n.id;
    std::map<std::string, int> inFile;
    // Only the controls of this one panel are collected below, so a second panel would escape the
    // comparison.
    ASSERT_EQ(file.panels.size(), 1u);
    inFile[panel->name] = panel->id;
    // Header names carry the panel's name as a prefix, so a control LOG is entered as COMPANEL_LOG
    // if the panel is named COMPANEL.
    for (const ResourceControl& c : panel->controls) inFile[panel->name + "_" + c.name] = c.id;
    // Comparing whole maps catches a name missing on either side as well as a differing id.
    EXPECT_EQ(header, inFile);
}

TEST_F(CompanelResource, EveryControlHasAnAccessibleName) {
    for (const ResourceControl& c : panel->controls) {
        const std::string* label = c.Find("label");
        const std::string* access = c.Find("access");
        // An empty label counts as none, and access must then supply the name. Timers are not
        // exempt.
        EXPECT_TRUE((label && !label->empty()) || (access && !access->empty()))
            << c.name << " (line " << c.line << ")";
    }
}

TEST_F(CompanelResource, FitsBesideTheMainWindowAndKeepsControlsInside) {
    const int width = IntKey(*panel, "width");
    const int height = IntKey(*panel, "height");
    EXPECT_LE(width, 900);
    EXPECT_LE(height, 600);
    for (const ResourceControl& c : panel->controls) {
        // Timers are left out of the bounds check.
        if (c.kind == "timer") continue;
        const int x = IntKey(c, "x", 0), y = IntKey(c, "y", 0);
        const int w = IntKey(c, "width", 0), h = IntKey(c, "height", 0);
        EXPECT_GE(x, 0) << c.name;
        EXPECT_GE(y, 0) << c.name;
        // Touching the edge is allowed: in a panel 900 wide, x=880 with width 20 passes and width
        // 21 fails.
        EXPECT_LE(x + w, width) << c.name;
        EXPECT_LE(y + h, height) << c.name;
    }
}

TEST_F(CompanelResource, OffersTheCommonLineSpeedsAndAMonospaceLog) {
    for (const ResourceControl& c : panel->controls) {
        if (c.id == COMPANEL_BAUDRATE) {
            const std::string items = *c.Find("items");
            for (const char* speed : {"9600", "19200", "38400", "57600", "115200"}) {
                // An item must hold the same number on both sides of the colon, such as
                // "9600:9600".
                EXPECT_NE(items.find(std::string(speed) + ":" + speed), std::string::npos) << speed;
            }
        }
        if (c.id == COMPANEL_LOG) {
            ASSERT_NE(c.Find("mono"), nullptr);
            EXPECT_EQ(*c.Find("mono"), "1");
        }
    }
}

}  // namespace
