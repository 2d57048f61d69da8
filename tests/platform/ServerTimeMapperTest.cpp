#include "platform/x11/ServerTimeMapper.h"

#include <gtest/gtest.h>

using namespace vorlen;

TEST(ServerTimeMapper, LocalServerTimesAreTheirOwnMoment)
{
    ServerTimeMapper mapper;
    const int64_t now = 5'000'000'123; // beyond 32 bits, as after 58 days of uptime
    const auto serverNow = static_cast<uint32_t>(now);
    // Processed 40 ms late: the event keeps its own time.
    EXPECT_EQ(mapper.toLocalMs(serverNow - 40, now), now - 40);
    // Later events are placed by their own time, not by when they are handled.
    EXPECT_EQ(mapper.toLocalMs(serverNow - 30, now + 900), now - 30);
    EXPECT_EQ(mapper.toLocalMs(serverNow + 5, now + 5), now + 5);
}

TEST(ServerTimeMapper, CarriesAcrossThe32BitWrap)
{
    ServerTimeMapper mapper;
    const int64_t now = (int64_t{1} << 32) - 10; // the server's counter wraps in 10 ms
    EXPECT_EQ(mapper.toLocalMs(static_cast<uint32_t>(now), now), now);
    EXPECT_EQ(mapper.toLocalMs(5, now + 20), (int64_t{1} << 32) + 5);
    // Steps of up to 24 days each, as long as events keep coming.
    EXPECT_EQ(mapper.toLocalMs(2'000'000'000u, now), (int64_t{1} << 32) + 2'000'000'000);
    EXPECT_EQ(mapper.toLocalMs(4'000'000'000u, now), (int64_t{1} << 32) + 4'000'000'000);
    EXPECT_EQ(mapper.toLocalMs(10, now), (int64_t{2} << 32) + 10);
}

TEST(ServerTimeMapper, ForeignClockIsAnchoredAtItsFirstEvent)
{
    ServerTimeMapper mapper;
    const int64_t now = 77'000'000;
    const uint32_t server = 3'000'000'000u; // a remote server counting from its own start
    EXPECT_EQ(mapper.toLocalMs(server, now), now);
    EXPECT_EQ(mapper.toLocalMs(server + 250, now + 260), now + 250);
    EXPECT_EQ(mapper.toLocalMs(server + 251, now + 900), now + 251);
}

TEST(ServerTimeMapper, SlightlyAheadServerStaysInTheLocalDomain)
{
    ServerTimeMapper mapper;
    const int64_t now = 123'456;
    EXPECT_EQ(mapper.toLocalMs(static_cast<uint32_t>(now + 1), now), now + 1);
}
