/*
 * Checks the engine's value types at their edges: number formats, dates, rotations, JSON and the
 * codec that turns structs into it, then frame time and preferences. The structs declared first
 * are sample data for the codec, from a plain bed up to a ledger that nests the others. Where a
 * fast path exists, its result is compared with that of the plain way, bit for bit in the math
 * tests and character for character in the JSON ones. Random inputs come from fixed seeds, so a
 * failure comes back on the next run.
 */
#include "engine/core/codec.h"
#include "engine/core/exact_math.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

#include <glm/gtc/quaternion.hpp>

#include <bit>
#include <cmath>
#include <cstring>
#include <random>

namespace Engine {
namespace {

using testing::HasSubstr;

// The values are 0, 4 and 5, so a number stored for a mood is not its position in the list.
DESCRIBED_ENUM(Mood, Calm, VeryAngry = 4, Spent);

struct Bed {
    int Level = 1;
    float Comfort = 0;
    std::optional<Mood> Temper;
    FIELDS(Level, Comfort, Temper)
};

// The int keys become member names in JSON, as in "7":[...], and have to be read back as numbers.
struct Cell {
    OrderedMap<int, std::vector<Bed>> Beds;
    DateTime Built;
    FIELDS(Beds, Built)
};

struct Nothing {
    FIELDS()
};

// Its JSON has to carry the fields of Bed as well as its own.
struct BunkBed : Bed {
    int Bunks = 2;
    DERIVED_FIELDS(Bed, Bunks)
};

/// Every kind of member that a save holds, for comparing the text written straight with that of the tree.
struct Ledger {
    std::string Note;
    std::vector<bool> Flags;
    std::array<float, 5> Floats{};
    double Ratio = 0;
    long long Largest = 0;
    std::pair<int, std::string> Entry;
    OrderedMap<Mood, int> ByMood;
    // The pointers may be null; the test below stores one that is.
    OrderedMap<std::string, std::shared_ptr<Bed>> ByName;
    std::unique_ptr<Cell> Prison;
    std::optional<Vec3> Place;
    Json Extra;
    Nothing None;
    std::vector<BunkBed> Bunks;
    FIELDS(Note, Flags, Floats, Ratio, Largest, Entry, ByMood, ByName, Prison, Place, Extra, None, Bunks)
};

TEST(FormatTest, NumberStyles) {
    // Halves round away from zero: -2.5 gives -3 and 12.5% gives 13%. The float 1.005f lies
    // slightly below 1.005 and still gives 1.01, so rounding goes by the short decimal digits, not
    // the exact binary value. What rounds to zero loses its minus sign.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1:D2}:{0:00}", 5, 7), "07:05"}, {ToText(1234567.5, "N0"), "1,234,568"}, {ToText(-2.5f, "0"), "-3"},
        {ToText(1.005f, "N2"), "1.01"},           {ToText(9.999f, "0.##"), "10"},         {ToText(0.5f, "0.##"), "0.5"},
        {ToText(-0.001f, "F1"), "0.0"},           {ToText(0.125f, "P0"), "13%"},          {ToText(0.1f), "0.1"},
        {Format("{{{0}}}", "a"), "{a}"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // There is only an argument 0; the error quotes the placeholder that has none.
    EXPECT_THAT(ErrorOf([] { Format("{1}", 0); }), HasSubstr("{1}"));
}

TEST(DateTimeTest, ParsesWhatItPrintsAndStopsAtYearOne) {
    // Fractions go down to seven digits, and are printed without trailing zeros.
    for (const char* text : {"0001-01-01T00:00:00", "2032-02-29T23:59:59.25", "0987-06-05T04:03:02.0000001",
                             "9999-12-31T23:59:59.9999999", "2030-10-20T10:10:10"})
        EXPECT_EQ(DateTime::Parse(text)->ToIso(), text);
    // The offset is accepted but not applied: nine o'clock stays nine o'clock.
    EXPECT_EQ(DateTime::Parse("2030-01-01T09:00:00+08:00"), DateTime::From(2030, 1, 1, 9));
    // Empty text, a 29 February outside a leap year, hour 24 and trailing characters are each
    // refused.
    for (const char* text : {"", "2031-02-29", "2030-01-01T24:00:00", "2030-01-01T09:00:00x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    // A default date is the none value, and going back a day from it stays there rather than
    // wrapping round.
    EXPECT_TRUE(DateTime().AddDays(-1).IsNone());
}

TEST(MathTest, PositivePitchLooksDownAndAnglesReadBackPositive) {
    const Quat rotation = FromEuler({35, -45, 10});
    const Vec3 forward = rotation * kForward;
    EXPECT_LT(forward.y, 0);
    EXPECT_LT(forward.x, 0);
    // The yaw of -45 reads back as 315.
    EXPECT_LT(glm::distance(ToEuler(rotation), Vec3(35, 315, 10)), 1e-3f);
    // A direction says nothing of roll, so the 10 degrees are lost and only the forward vectors
    // can be compared.
    EXPECT_LT(glm::distance(LookRotation(forward) * kForward, forward), 1e-5f);
}

// Composing with no rotation leaves the axes unturned, and must give the very bits that turning them by the unit
// rotation gives, signs of zero included.
TEST(MathTest, ComposingUnturnedIsComposingTurnedByTheUnitRotation) {
    // Both zeros, a subnormal and a value near the top of the float range, where a skipped
    // multiplication would be most likely to show.
    const float values[] = {0.0f, -0.0f, 1, -1, 2.5f, -3e-41f, 1e38f, -7e-3f};
    const glm::mat3 axes = glm::mat3_cast(kNoRotation);
    for (const float x : values)
        for (const float y : values) {
            const Vec3 scale(x, y, -x);
            const Vec3 position(y, x, 0.5f);
            const Mat4 turned(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                              Vec4(position, 1));
            const Mat4 composed = ComposeMatrix(position, kNoRotation, scale);
            // Compares bytes, because == takes 0.0 and -0.0 for equal.
            EXPECT_EQ(std::memcmp(&turned, &composed, sizeof(Mat4)), 0) << x << ' ' << y;
        }
}

// A walker's facing leaves out the products that cannot change a bit, and must give the quaternion of normalizing
// the level vector and looking along it, signs of zero included, for any direction.
TEST(MathTest, FacingALevelWayIsLookingAlongItsNormalizedVector) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<Vec3> directions;
    // Among these are values whose squares underflow to zero or overflow to infinity, which upsets
    // a length taken from squares.
    const float specials[] = {0.0f,   -0.0f, 1,      -1,  1e-5f, -7e-6f,
                              3e-39f, 1e19f, -2e20f, inf, -inf,  std::numeric_limits<float>::quiet_NaN()};
    for (const float x : specials)
        for (const float z : specials)
            directions.emplace_back(x, 5, z);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> any(-1, 1);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 200000; ++i)
        directions.emplace_back(std::ldexp(any(random), exponent(random)), any(random),
                                std::ldexp(any(random), exponent(random)));
    for (const Vec3& direction : directions) {
        const Vec3 level = Normalized({direction.x, 0, direction.z});
        // Without a level part there is no way to face, so no rotation is expected, rather than
        // the unit one.
        const std::optional<Quat> expected = level == Vec3(0) ? std::nullopt : std::optional(LookRotation(level));
        const std::optional<Quat> facing = LevelLookRotation(direction);
        ASSERT_EQ(facing.has_value(), expected.has_value()) << direction.x << ' ' << direction.z;
        if (facing) {
            // Comparing bytes also lets equal NaNs match, which == never does. ASSERT leaves at
            // the first mismatch, instead of reporting up to 200,144 directions.
            ASSERT_EQ(std::memcmp(&*facing, &*expected, sizeof(Quat)), 0) << direction.x << ' ' << direction.z;
        }
    }
}

TEST(JsonTest, ParsedTextWritesBackAndEachKindKeepsItsOwn) {
    // Lists and objects closed inside each other, empty ones, and each kind of value, members in their order.
    for (const char* text : {R"({"z":[{"b":[1,{"c":{}}],"a":[]},[[],[true,null]]],"e":-2.5,"f":"x"})",
                             R"([{"a":1},{"a":2,"b":[3]},[]])", "[]", "{}", "7"})
        EXPECT_EQ(Json::Parse(text).Dump(), text);

    // Whole numbers, fractions and booleans are different kinds and never equal, though a whole
    // number can still be read with AsNumber.
    EXPECT_NE(Json(1), Json(1.0));
    EXPECT_NE(Json(1), Json(true));
    EXPECT_NE(Json::Array(), Json::Object());
    EXPECT_EQ(Json::Parse("[3]").Items().front().AsNumber(), 3.0);
    EXPECT_TRUE(Json::Parse("[true]").Items().front().AsBool());
    EXPECT_EQ(Json(7).Find("a"), nullptr);
    // A null value becomes an object at its first Set or a list at its first Add, and setting a
    // name again replaces its value.
    EXPECT_EQ(Json().Set("a", 1).Set("a", 2).Dump(), R"({"a":2})");
    EXPECT_EQ(Json().Add(1).Add("b").Dump(), R"([1,"b"])");
}

TEST(CodecTest, StoredFilesRoundTripAndPassOverUnknownKeys) {
    const std::string text =
        R"({"Beds":{"7":[{"Level":2,"Comfort":0.1,"Temper":5}],"3":[]},"Built":"2030-01-01T09:00:00+00:00"})";
    // The stored rules pass over "Later", so what is written back is the text without it. The keys
    // 7 and 3 also keep their order, which sorting would swap.
    const Json json = Json::Parse(text).Set("Later", 1);
    EXPECT_EQ(ToJson(FromJson<Cell>(json, Decoder::Rules::Stored, "save")).Dump(), text);
}

TEST(CodecTest, TextWrittenStraightIsThatOfTheTree) {
    // Filled with values that are awkward to write: quotes, a control character, a negative zero,
    // and NaN and infinity, for which JSON has no literals.
    Ledger ledger{.Note = "a \"quoted\" \\ line\nwith \x01 and 牢",
                  .Flags = {true, false},
                  .Floats = {0.1f, -0.0f, 1e30f, std::numeric_limits<float>::quiet_NaN(), 3},
                  .Ratio = -std::numeric_limits<double>::infinity(),
                  .Largest = std::numeric_limits<long long>::min(),
                  .Entry = {-7, ""},
                  .ByMood = {},
                  .ByName = {},
                  .Prison = std::make_unique<Cell>(),
                  .Place = Vec3(1.5f, 2e-7f, 0),
                  .Extra = Json::Parse(R"({"a":[1,2.5,null,"x"]})"),
                  .None = {},
                  .Bunks = {BunkBed{}, BunkBed{{.Level = 3}, 1}}};
    ledger.ByMood[Mood::VeryAngry] = 3;
    ledger.ByName["him"] = std::make_shared<Bed>(Bed{.Level = 2, .Comfort = 0.3f, .Temper = Mood::Spent});
    ledger.ByName["nobody"] = nullptr;
    ledger.Prison->Beds[-3].push_back({});
    ledger.Prison->Built = DateTime::From(2030, 1, 1, 9);
    // Left at its defaults, it covers the empty lists, the null pointer and the absent optional.
    Ledger empty;
    for (const Ledger* written : {&ledger, &empty}) {
        // Text already there has to survive, as AppendJson adds to the end.
        std::string text = "before ";
        AppendJson(text, *written);
        EXPECT_EQ(text, "before " + ToJson(*written).Dump());
    }
}

TEST(CodecTest, FloatsWrittenStraightAreThoseOfTheTree) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // 16777217 has no float of its own and rounds to 16777216, the end of the range in which every
    // whole number is exact.
    const std::vector<float> whole = {0, -0.0f, 1, -1, 100, 1234.5f, 16777216, 16777217.0f, 123456789.0f, 86400.5f};
    const std::vector<float> fractions = {0.1f, -0.3f, 0.5f, 2.5f, 0.33333334f, 2e-7f, 0.00999f, 3600.25f};
    const std::vector<float> largeAndSmall = {1e15f, 9.999999e15f,  1e16f,         1.5e16f,
                                              1e17f, 3.4028235e38f, -3.4028235e38f};
    // Goes down through the smallest normal float to the smallest subnormal, 1e-45.
    const std::vector<float> nearZero = {1e-4f, 1.5e-4f, 9.99e-5f, 1e-5f, 1.17549435e-38f, 1e-45f, -1e-45f};
    const std::vector<float> notFinite = {kInfinity, -kInfinity, kNaN};
    auto expectSame = [](float number) {
        std::string text;
        AppendJson(text, number);
        // The message gives the bits, from which the exact float can be made again. A failure
        // leaves only this lambda, so the loops go on with the next number.
        ASSERT_EQ(text, ToJson(number).Dump()) << std::bit_cast<std::uint32_t>(number);
    };
    for (const std::vector<float>* table : {&whole, &fractions, &largeAndSmall, &nearZero, &notFinite})
        for (const float number : *table)
            expectSame(number);
    // And over the whole range: every exponent, with random digits.
    std::mt19937 random(7);
    // Any 32 bits are some float, so NaNs and subnormals turn up too. The cast is needed because
    // the generator's result type may be wider than 32 bits, and bit_cast demands equal sizes.
    for (int i = 0; i < 200000; ++i)
        expectSame(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
}

TEST(CodecTest, TextsAndNamesAreEscapedAsBefore) {
    const std::string longPlain(200, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"plain", R"("plain")"},
        {"牢房 cell", "\"牢房 cell\""},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash\\", R"("back\\slash\\")"},
        {"two\nlines\n", R"("two\nlines\n")"},
        {std::string("\0\x01\t\r\x1f\x7f", 6), "\"\\u0000\\u0001\\u0009\\u000d\\u001f\x7f\""},
        {"\"", R"("\"")"},
        {longPlain, '"' + longPlain + '"'},
        {std::string(77, 'y'), '"' + std::string(77, 'y') + '"'},
        {std::string(78, 'y'), '"' + std::string(78, 'y') + '"'},
        {std::string(79, 'y'), '"' + std::string(79, 'y') + '"'},
        {longPlain + '"' + longPlain, '"' + longPlain + "\\\"" + longPlain + '"'},
    };
    for (const auto& [text, expected] : cases) {
        std::string written = "[";
        AppendJson(written, text);
        EXPECT_EQ(written, '[' + expected);
        std::string named;
        // With false as the last argument, a comma goes before the name.
        Json::AppendMemberName(named, text, false);
        EXPECT_EQ(named, ',' + expected + ':');
        EXPECT_EQ(Json::Parse(expected).AsString(), text);
    }
}

TEST(CodecTest, AuthoredFaultsNameTheFileAndThePath) {
    // The path gives the member, the key and the index: beds.7.1 is the second bed under key 7.
    // 3000000000 is beyond the int maximum of 2147483647. In the last case the stray comma stands
    // on the second line, hence the 2.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"beds":{"7":[{}, {"level":3000000000}]}})", "cell.json: beds.7.1.level: 3000000000 is outside"},
        {R"({"beds":{"7":[{"temper":"Cross"}]}})", "\"Cross\" is none of: Calm VeryAngry Spent"},
        {R"({"bedz":{}})", "no field \"bedz\""},
        {"{\n\"beds\": ,}", "cell.json:2:"},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_THAT(
            ErrorOf([&] { FromJson<Cell>(Json::Parse(text, "cell.json"), Decoder::Rules::Authored, "cell.json"); }),
            HasSubstr(fault));
    // Depth has to be limited by an error, since nesting this deep could exhaust the stack of a
    // recursive parser.
    EXPECT_THAT(ErrorOf([] { Json::Parse(std::string(100000, '[')); }), HasSubstr("too deeply"));
}

using RunTest = EngineTest;

TEST_F(RunTest, OnlyScaledTimeIsCapped) {
    // Uncapped, the scaled step would be 30 seconds.
    Time::SetScale(3);
    RunLongFrame(10);
    EXPECT_FLOAT_EQ(Time::Delta(), 1);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 10);
}

TEST_F(RunTest, PreferencesSurviveARestartAndAGarbledFile) {
    Preferences::SetInt("quality", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("quality"), 2);
    EXPECT_EQ(Preferences::GetString("quality", "fallback"), "fallback");

    // The text breaks off inside a list. The run has to start all the same, with the defaults and
    // a warning that names the file.
    WriteFileAtomically(userFolder.Path() + "/preferences.json", "[1,");
    Restart();
    EXPECT_EQ(Preferences::GetInt("quality", 7), 7);
    EXPECT_THAT(TakeWarnings(), HasSubstr("preferences.json"));
}

} // namespace
} // namespace Engine
