// The profile tutorial's file readers and the choice of the clicked point.

#include "core/ProfileFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tarnix::profiles {
namespace {

struct VoltCase {
    const char* name;
    std::string text;
    int points;        // expected points when read
    const char* error; // a part of the expected fault, or nullptr
};

TEST(ProfileFiles, VoltammogramTexts) {
    const std::vector<VoltCase> cases{
        {"one record a line", "0.5,0.001\n0.4,0.002\n0.3,0.003\n", 2, nullptr},
        {"blanks, commas, breaks anywhere", "0.5 0.001,\r\n0.4\n0.002 , 0.3 0.003", 2, nullptr},
        {"exponents and signs", "+1e-1,-2.5E-3\n-.5,3e-1\n0,0\n", 2, nullptr},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "1,0.2\n3,0.4\n",
         1, nullptr},
        {"empty", "", 0, "no numbers"},
        {"blanks only", " \n\r\n,", 0, "no numbers"},
        {"a single record", "0.5,0.001\n", 0, "single record"},
        {"half a record at the end", "1,0.2\n3,0.4\n5\n", 0, "middle of a record"},
        {"a word", "1,0.2\n3,abc\n5,0.6\n", 0, "line 2: \"abc\" is not a number"},
        {"comma as decimal separator", "1,0.2\n3;0.4\n", 0, "not a number"},
        {"not finite", "1,0.2\nnan,0.4\n5,0.6\n", 0, "not a number"},
        {"infinite", "1,0.2\ninf,0.4\n5,0.6\n", 0, "not a number"},
        {"too large", "1,0.2\n1e999,0.4\n5,0.6\n", 0, "out of range"},
        {"trailing junk on a number", "1,0.2x\n3,0.4\n", 0, "not a number"},
        {"a lone sign", "1,-\n3,0.4\n", 0, "not a number"},
        {"binary bytes shown escaped", "1,0.2\n3,\x01\xff\x7f\n5,0.6\n", 0,
         "line 2: \"\\x01\\xff\\x7f\" is not a number"},
        {"a long word cut", "1,0.2\n3," + std::string(30, 'x') + "\n", 0,
         "line 2: \"xxxxxxxxxxxxxxxxxxxxxxxx...\" is not"},
        {"values at the edges of the range", "10,1\n-10,-1\n0,0\n", 2, nullptr},
        {"a current beyond the axis", "1,0.001\n0.5,1e300\n0,0\n", 0,
         "line 2: the current 1e+300 mA is outside -1 to 1 mA"},
        {"a current just beyond", "1,0.001\n0.5,-1.0001\n0,0\n", 0,
         "line 2: the current -1.0001 mA is outside"},
        {"a potential beyond any window", "1,0\n1e36,0\n0,0\n", 0,
         "line 2: the potential 1e+36 V is outside -10 to 10 V"},
    };
    for (const VoltCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Voltammogram v = readVoltammogram(c.text);
        EXPECT_EQ(v.pointCount(), c.points);
        if (c.error) {
            EXPECT_NE(v.error.find(c.error), std::string::npos) << v.error;
        } else {
            EXPECT_EQ(v.error, "");
        }
    }
}

TEST(ProfileFiles, NumbersReadExactly) {
    // Every number comes out as the nearest double, as strtod gives it.
    for (const char* number :
         {"0.000499987", "-1.2", "0.1", "4.99987e-05", "1E-22", "1.23456789012345", "0.3e1",
          "1.234567890123456789", "2.2250738585072014e-308", "9.999999999999999e-22", "-0",
          "0.000000000000000000000000001", "7.", ".5", "+2.5e+0", "12345678901234.5e-13"}) {
        SCOPED_TRACE(number);
        const Voltammogram v = readVoltammogram(std::string(number) + ",0\n0,0\n");
        ASSERT_EQ(v.error, "");
        EXPECT_EQ(v.potential[1], std::strtod(number, nullptr));
    }
}

TEST(ProfileFiles, LastRecordIsReadButNotUsed) {
    std::string text;
    for (int k = 1; k <= 201; ++k) {
        text += std::to_string(k * 0.01) + "," + std::to_string(k * 0.001) + "\n";
    }
    const Voltammogram v = readVoltammogram(text);
    ASSERT_EQ(v.pointCount(), 200);
    EXPECT_DOUBLE_EQ(v.current[200], 0.2);
    // The unused record is never a candidate, even right under the pointer.
    EXPECT_EQ(choosePoint(v, 2.01, 0.201), 200);
    EXPECT_EQ(choosePoint(v, 2.021, 0.201), 0);
}

TEST(ProfileFiles, VoltammogramHoldsAtMostMaxPoints) {
    std::string text;
    for (int k = 1; k <= MaxPoints + 1; ++k) {
        text += "1,0.2\n";
    }
    EXPECT_EQ(readVoltammogram(text).pointCount(), MaxPoints);
    text += "1,0.2\n";
    const Voltammogram v = readVoltammogram(text);
    EXPECT_EQ(v.pointCount(), 0);
    EXPECT_NE(v.error.find("more than 100000 points"), std::string::npos);
}

TEST(ProfileFiles, ProfileRecordsOfOnePoint) {
    const std::string text = "1,1,1,0.0005\n2,1,1,0.0004\n2,2,1,0.0001\n1,2,1,0\n"
                             "2,1,2,4.9e-4\n9,9,9,9\n";
    const Profiles p = readProfiles(text, 2);
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.records.size(), 3u);
    EXPECT_EQ(p.records[1].species, 2);
    EXPECT_DOUBLE_EQ(p.records[2].concentration, 4.9e-4);
    // The last record (point 9) is not used even when asked for.
    EXPECT_TRUE(readProfiles(text, 9).records.empty());
}

TEST(ProfileFiles, AStepOfASpeciesIsGivenOncePerPoint) {
    // A file pasted twice over repeats every record of every point.
    std::string once;
    for (int x = 1; x <= 40; ++x) {
        once += "3,1," + std::to_string(x) + ",0.0005\n";
    }
    const Profiles p = readProfiles(once + once + "9,9,9,9\n", 3);
    EXPECT_EQ(p.error, "line 41: species 1 at distance step 1 of point 3 is given a second time");
    EXPECT_TRUE(p.records.empty());
    // Another point's repeats do not matter to this one; other species may share a step.
    EXPECT_EQ(readProfiles("5,1,1,0\n5,1,1,0\n3,1,1,0\n3,2,1,0\n9,9,9,9\n", 3).error, "");
    EXPECT_EQ(readProfiles(once + once + "9,9,9,9\n", 4).error, "");
}

TEST(ProfileFiles, AnIndexGivesEachPointAsReadProfilesDoes) {
    // Points in mixed order, some of their records apart.
    const std::string text = "3,1,1,0.0005\n1,1,1,0.0004\n3,2,1,0.0001\n2,1,1,0\n"
                             "3,1,2,4.9e-4\n1,2,1,0.0002\n100000,16,300,-0.0001\n9,9,9,9\n";
    const ProfileIndex index = indexProfiles(text);
    ASSERT_EQ(index.error, "");
    for (int k : {0, 1, 2, 3, 4, 9, 99999, 100000, 100001}) {
        SCOPED_TRACE(k);
        const auto got = index.of(k);
        const Profiles want = readProfiles(text, k);
        ASSERT_EQ(got.size(), want.records.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].point, want.records[i].point);
            EXPECT_EQ(got[i].species, want.records[i].species);
            EXPECT_EQ(got[i].step, want.records[i].step);
            EXPECT_EQ(got[i].concentration, want.records[i].concentration);
        }
    }
    // Faults as readProfiles names them; a repeat of any point refuses the file,
    // named at the repeat that stands first.
    EXPECT_EQ(indexProfiles("1,1,1,0\n1,17,1,0\n1,1,1,0\n").error,
              readProfiles("1,1,1,0\n1,17,1,0\n1,1,1,0\n", 1).error);
    EXPECT_EQ(indexProfiles("5,1,1,0\n3,1,1,0\n3,1,1,0\n5,1,1,0\n9,9,9,9\n").error,
              "line 3: species 1 at distance step 1 of point 3 is given a second time");
    EXPECT_TRUE(indexProfiles("5,1,1,0\n5,1,1,0\n9,9,9,9\n").of(5).empty());
}

TEST(ProfileFiles, ProfileBounds) {
    struct Case {
        const char* record;
        const char* error; // nullptr: accepted
    };
    const std::vector<Case> cases{
        {"1,0,0,0", nullptr},
        {"100000,16,300,-0.0001", nullptr},
        {"0,1,1,0", "point number 0 is outside 1 to 100000"},
        {"100001,1,1,0", "point number 100001 is outside"},
        {"1,17,1,0", "species number 17 is outside 0 to 16"},
        {"1,-1,1,0", "species number -1 is outside"},
        {"1,1,301,0", "distance step 301 is outside 0 to 300"},
        {"1,1,-1,0", "distance step -1"},
        {"1.5,1,1,0", "point number 1.5 is not a whole number"},
        {"1,1,2.5,0", "distance step 2.5 is not a whole number"},
        {"1e9,1,1,0", "point number 1e+09 is outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // The record under test on line 2, a good record before and after.
        const std::string text = std::string("1,1,1,0\n") + c.record + "\n1,1,1,0\n";
        const Profiles p = readProfiles(text, 1);
        if (c.error) {
            EXPECT_NE(p.error.find(std::string("line 2: ") + c.error), std::string::npos)
                << p.error;
            EXPECT_TRUE(p.records.empty());
        } else {
            EXPECT_EQ(p.error, "");
        }
    }
    // Concentrations beyond any solution's are refused with their line and value.
    EXPECT_NE(readProfiles("1,1,1,0\n1,1,2,1e30\n1,1,1,0\n", 1)
                  .error.find("line 2: the concentration 1e+30 mol/L is outside -10 to 10 mol/L"),
              std::string::npos);
    // Outside the bounds in the unused last record does no harm.
    EXPECT_EQ(readProfiles("1,1,1,0\n0,99,999,0\n", 1).error, "");
    EXPECT_NE(readProfiles("1,1,1\n", 1).error.find("middle of a record"), std::string::npos);
}

// A sweep from +0.5 V down to -0.5 V and back in 0.05 V steps, with a
// cathodic current on the way down and an anodic one on the way back.
Voltammogram triangle() {
    Voltammogram v;
    for (int k = 0; k <= 40; ++k) {
        const bool down = k <= 20;
        v.potential.push_back(down ? 0.5 - 0.05 * k : -0.5 + 0.05 * (k - 20));
        v.current.push_back(down ? 1.0 : -1.0);
    }
    return v;
}

TEST(ProfileFiles, ClickChoosesTheNearestPoint) {
    const Voltammogram v = triangle(); // 0.3 V is point 5 going down, point 37 coming back
    struct Case {
        const char* name;
        double pointer;
        double current;
        int point;
    };
    const std::vector<Case> cases{
        {"on a point, forward sweep nearer", 0.3, 0.8, 5},
        {"on a point, return sweep nearer", 0.3, -0.7, 37},
        {"0.01 V away still chosen", 0.31, 0.9, 5},
        {"0.01 V below still chosen", 0.29, -0.9, 37},
        {"0.011 V away from every point", 0.311, 0.9, 0},
        {"outside the sweep", 0.6, 0.0, 0},
        {"equal distance keeps the earlier", 0.3, 0.0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(choosePoint(v, c.pointer, c.current), c.point);
    }
    // Between two points 0.02 V apart both are candidates; the nearer current wins.
    Voltammogram two;
    two.potential = {0, 0.0, 0.02};
    two.current = {0, 5.0, 1.0};
    EXPECT_EQ(choosePoint(two, 0.01, 0.9), 2);
    EXPECT_EQ(choosePoint(Voltammogram{}, 0.0, 0.0), 0);
}

TEST(ProfileFiles, AtMostTenCandidates) {
    // Twelve points at the same potential; the nearest current is the twelfth,
    // but only the first ten are weighed.
    Voltammogram v;
    for (int k = 1; k <= 12; ++k) {
        v.potential.push_back(0.0);
        v.current.push_back(k);
    }
    EXPECT_EQ(choosePoint(v, 0.0, 12.0), 10);
}

} // namespace
} // namespace tarnix::profiles
