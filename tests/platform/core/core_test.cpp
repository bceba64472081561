/*
 * Pins down the conventions of the maths, text and job helpers, with tests that share no state and
 * need no fixture. Number texts are checked both as written and as read, and the job tests cover
 * nesting, exceptions and memory. The memory test compares the resident size of the process before
 * and after many rounds of large allocations.
 */
#include <atomic>
#include <fstream>
#include <mutex>

#include <unistd.h>

#include "platform/jobs.h"
#include "platform/text.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

TEST(Maths, EulerAnglesTurnAboutZThenXThenYAndReadBackInOneTurn) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
    // The Z turn takes right to up, the X turn takes up to forward, and the Y turn takes forward
    // back to right.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f));
    EXPECT_THAT(ToEuler(Euler(-10, -20, 30)), IsNear(Vector3(350, 340, 30), 1e-3f));
    // Looking straight up or down, yaw and roll turn about the same line, so the angles read back
    // may differ from 40 and 25. Only the rotations are compared.
    for (const float pitch : {90.0f, -90.0f}) {
        const Quaternion steep = Euler(pitch, 40, 25);
        EXPECT_LT(Angle(Euler(ToEuler(steep)), steep), 0.05f);
    }
}

TEST(Maths, DegenerateDirectionsStayFinite) {
    EXPECT_EQ(Normalize(kZero), kZero);
    EXPECT_EQ(Angle(kZero, -kOne), 0);
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5f));
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp, 1e-5f));
}

TEST(Text, NumbersAreWrittenAndReadInOneForm) {
    const std::pair<std::string, const char*> written[] = {
        {GroupedText(999), "999"},      {GroupedText(-123456), "-123,456"},
        {GroupedText(1000), "1,000"},   {FloatText(0.1f), "0.1"},
        {FloatText(-0.0f), "0"},        {FloatText(1e-5f), "1E-05"},
        {FloatText(1234.5f), "1234.5"}, {FloatText(3), "3"},
    };
    for (const auto& [text, expected] : written) EXPECT_EQ(text, expected);

    EXPECT_EQ(ParseFloat(" 1E-05 "), 1e-5f);
    for (const char* text : {"", "1,5", "nan", "1e99", "2x"})
        EXPECT_FALSE(ParseFloat(text)) << text;
    for (const char* text : {"1.0", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Jobs, NestedWorkCompletesAndErrorsReachTheWaiter) {
    std::atomic<int> count = 0;
    // Each outer item waits for 64 inner ones, so waiting must not use up the workers that the
    // inner items need.
    ParallelFor(64, [&](int) { ParallelFor(64, [&](int) { ++count; }); });
    EXPECT_EQ(count, 64 * 64);

    const Job failing([] { ParallelFor(4, [](int) { throw std::runtime_error("no"); }); });
    EXPECT_THROW(failing.Wait(), std::runtime_error);
}

double ResidentMib() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A world is generated in large buffers on the workers, and small results outlive them. Once freed,
// the large ones must go back to the system, or each world leaves the heap of some worker bigger.
TEST(Jobs, LargeBuffersFreedOnWorkersDoNotStayResident) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP()
        << "the address sanitizer's allocator holds on to what is freed, to catch late use";
#endif
    constexpr int kWorlds = 40;
    std::mutex mutex;
    std::vector<std::unique_ptr<char[]>> results;
    const auto generate = [&](int world) {
        ParallelFor(32, [&](int part) {
            // Of sizes that come and go, as those of meshes and height fields do.
            std::vector<char> buffer((4 << 20) - ((world * 37 + part * 11) % 48) * (64 << 10), 1);
            // The lock covers only the shared list; the buffers are filled in parallel outside it.
            const std::scoped_lock lock(mutex);
            results.push_back(std::make_unique<char[]>(256));
            results.back()[0] = buffer[buffer.size() / 2];
        });
    };
    // The first world is left out of the measurement, so that one-time growth is not counted. The
    // small results of the other 39 add only about 0.3 MiB.
    generate(0);
    const double start = ResidentMib();
    for (int world = 1; world < kWorlds; ++world) generate(world);
    EXPECT_LT(ResidentMib() - start, 16);
}

}  // namespace
}  // namespace quib
