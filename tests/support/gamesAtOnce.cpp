/*
 * Forks one child a game, holds them all on a shared pipe, and turns their exit codes into the
 * results.
 */
#include "support/gamesAtOnce.hpp"

#include <sys/wait.h>
#include <unistd.h>

namespace korvane::testing {

std::vector<bool> playGamesAtOnce(int count, const std::function<bool(int game)>& play) {
    std::vector<bool> played(static_cast<std::size_t>(count), false);
    int start[2];
    if (::pipe(start) != 0) return played;
    std::vector<pid_t> games;
    for (int game = 0; game < count; ++game) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Every game waits until the test lets them all go at once: the pipe's closing.
            ::close(start[1]);
            char go = 0;
            // End of file comes only when no process holds the write end, so a child still
            // starting keeps the others waiting.
            const bool released = ::read(start[0], &go, 1) == 0;
            ::_exit(released && play(game) ? 0 : 1);
        }
        games.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (std::size_t game = 0; game < games.size(); ++game) {
        int status = 0;
        // A failed fork left -1 here, which waitpid would take as any child, reaping another
        // game's status.
        played[game] = games[game] > 0 && ::waitpid(games[game], &status, 0) == games[game] && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
    }
    return played;
}

}  // namespace korvane::testing
