// Which locks keep a team shut: those that a program still holds, in another process or in this one.
#include "core/team/team_lock.h"
#include "support/folder_test.h"

#include <QCoreApplication>

namespace volley {
namespace {

class TeamLockTest : public FolderTest {
protected:
    /// A lock as this very process writes one, which Qt takes for that of a program that runs.
    QByteArray OwnLock() const
    {
        QLockFile file(Path("own.lock"));
        EXPECT_TRUE(file.tryLock());
        return Bytes("own.lock");
    }
};

TEST_F(TeamLockTest, OnlyALockThatNoProgramCanHoldIsTakenOver)
{
    const struct {
        const char* lock;
        QByteArray bytes;
        std::optional<QString> host; ///< That of the program that keeps the team shut; none when it is taken over.
    } cases[] = {
        {"of another machine", "4242\nvolley\nlaptop2\n", "laptop2"},
        {"cut in its host line", "4242\nvolley\nlap", {}},
        {"cut before its first line", "", {}},
        {"naming this process, which does not hold it: a restart gave it the number of the program before",
         OwnLock(),
         {}},
    };
    for (const auto& [lock, bytes, host] : cases) {
        SCOPED_TRACE(lock);
        Put(".tigers.volley-lock", bytes);
        // Typed in capitals: the lock is the team's whatever the case of its name.
        const std::variant<TeamLock, TeamInUse> taken = LockTeam({Path(), "TIGERS.tm"});
        if (host) {
            ASSERT_TRUE(std::holds_alternative<TeamInUse>(taken));
            EXPECT_EQ(std::get<TeamInUse>(taken).host, *host);
            EXPECT_FALSE(std::get<TeamInUse>(taken).here);
            EXPECT_EQ(Bytes(".tigers.volley-lock"), bytes);
        } else {
            ASSERT_TRUE(std::holds_alternative<TeamLock>(taken));
            EXPECT_TRUE(std::get<TeamLock>(taken).IsHeld());
            EXPECT_TRUE(
                Bytes(".tigers.volley-lock").startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        }
        EXPECT_FALSE(Has(".TIGERS.lock"));
    }
}

TEST_F(TeamLockTest, ATeamThatThisProgramHoldsIsRefusedToItAndStaysLocked)
{
    const std::variant<TeamLock, TeamInUse> held = LockTeam({Path(), "tigers.tm"});
    ASSERT_TRUE(std::holds_alternative<TeamLock>(held));
    const QByteArray lock = Bytes(".tigers.volley-lock");
    for (const char* name : {"tigers.tm", "TIGERS.TM", "tigers.bak"}) {
        SCOPED_TRACE(name);
        const std::variant<TeamLock, TeamInUse> again = LockTeam({Path(), name}, std::get<TeamLock>(held));
        ASSERT_TRUE(std::holds_alternative<TeamInUse>(again));
        EXPECT_TRUE(std::get<TeamInUse>(again).here);
    }
    EXPECT_EQ(Bytes(".tigers.volley-lock"), lock);
    const std::variant<TeamLock, TeamInUse> other = LockTeam({Path(), "lions.tm"}, std::get<TeamLock>(held));
    EXPECT_TRUE(std::holds_alternative<TeamLock>(other));
}

} // namespace
} // namespace volley
