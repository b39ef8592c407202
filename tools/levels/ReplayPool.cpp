// ReplayPool: plays many levels in the headless game side by side, one worker process per core.

#include "tools/levels/ReplayPool.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace aqueduct::levels {
namespace {

// Returns true only once the whole text is written. A pipe may take just part of it in one call,
// so `done` marks where the next write resumes.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as failure too, since retrying it could loop forever.
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads from fd until `pending` holds a whole line; false at the end of the stream.
bool ReadLine(int fd, std::string& pending, std::string& line) {
    for (;;) {
        // Looks in `pending` before reading, because an earlier read may have brought in more than
        // one line. With "3\n4" pending, the line is "3" and "4" stays for the next call.
        const auto newline = pending.find('\n');
        if (newline != std::string::npos) {
            line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            return true;
        }
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // The stream has ended or failed. A last piece without a newline stays in `pending` and is
        // not returned as a line.
        if (n <= 0)
            return false;
        pending.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

int ReplayPool::AvailableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask comes first, so a process pinned to 4 of 16 cores gets 4. The count of
    // online processors is used only when the mask cannot be read.
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

LevelPlayer::Result ReplayPool::PlayOne(const std::optional<std::filesystem::path>& contentDir,
                                        const Job& job, float dt) {
    return LevelPlayer::Play(contentDir, job.chapter, job.level, job.taps, job.stepsNum, dt);
}

// Packs a result into one line for the pipe. JSON escapes line breaks inside strings, so the only
// raw newline is the one added at the end, which is where ReadLine stops.
std::string ReplayPool::Encode(const LevelPlayer::Result& result) {
    const nlohmann::json json{
        {"won", result.won},     {"lost", result.lost},       {"exitFound", result.exitFound},
        {"stars", result.stars}, {"seconds", result.seconds}, {"failure", result.failure},
        {"log", result.log}};
    // A failure may quote a path of the content folder, whose bytes need not be UTF-8.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

LevelPlayer::Result ReplayPool::Decode(const std::string& line) {
    LevelPlayer::Result result;
    // With exceptions off, broken text gives a discarded value instead of a throw. That value is
    // not an object, so it ends up in the failure below.
    const auto json = nlohmann::json::parse(line, nullptr, false);
    if (!json.is_object()) {
        result.failure = "the replay worker sent no result";
        return result;
    }
    result.won = json.value("won", false);
    result.lost = json.value("lost", false);
    result.exitFound = json.value("exitFound", false);
    result.stars = json.value("stars", -1);
    result.seconds = json.value("seconds", 0.0);
    result.failure = json.value("failure", "");
    result.log = json.value("log", std::vector<std::string>{});
    return result;
}

// The worker's loop: a job number in, its result out, until the parent closes the pipe.
void ReplayPool::Serve(const std::optional<std::filesystem::path>& contentDir,
                       const std::vector<Job>& jobs, float dt, int in, int out) {
    std::string pending, line;
    while (ReadLine(in, pending, line)) {
        // An index is enough to name a job, because the fork gave the worker its own copy of
        // `jobs`.
        const auto index = static_cast<std::size_t>(std::stoul(line));
        if (!WriteAll(out, Encode(PlayOne(contentDir, jobs.at(index), dt))))
            break;
    }
    ::close(in);
    ::close(out);
    std::cout.flush();
    std::cerr.flush();
    // The child must end here. Returning would take it back into Start and on into the parent's
    // code with copies of its pipes.
    std::exit(0);
}

// Forks one worker with a pipe each way: `down` carries job numbers, `up` carries results. On
// failure the returned Worker keeps pid -1, which Play uses to leave it out of the pool.
ReplayPool::Worker ReplayPool::Start(const std::optional<std::filesystem::path>& contentDir,
                                     const std::vector<Job>& jobs, float dt) {
    int down[2], up[2];
    Worker worker;
    if (::pipe(down) != 0)
        return worker;
    if (::pipe(up) != 0) {
        ::close(down[0]);
        ::close(down[1]);
        return worker;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(down[1]);
        ::close(up[0]);
        Serve(contentDir, jobs, dt, down[0], up[1]);
    }
    ::close(down[0]);
    ::close(up[1]);
    // Each side closes the ends it does not use. The parent must drop its copy of `up[1]`, or it
    // would never see the end of the stream when the worker dies.
    if (pid < 0) {
        ::close(down[1]);
        ::close(up[0]);
        return worker;
    }
    worker.pid = pid;
    worker.toWorker = down[1];
    worker.fromWorker = up[0];
    return worker;
}

std::vector<LevelPlayer::Result> ReplayPool::Play(
    const std::optional<std::filesystem::path>& contentDir, const std::vector<Job>& jobs,
    int workers, float dt) {
    std::vector<LevelPlayer::Result> results(jobs.size());
    // No more workers than jobs: 8 workers for 3 jobs become 3. An empty job list gives 0 and
    // returns an empty result below.
    workers = std::min<int>(workers, static_cast<int>(jobs.size()));
    if (workers <= 1) {
        for (std::size_t i = 0; i < jobs.size(); ++i)
            results[i] = PlayOne(contentDir, jobs[i], dt);
        return results;
    }
    // Whatever is buffered now would otherwise be printed again by every worker.
    std::cout.flush();
    std::cerr.flush();
    std::vector<Worker> pool;
    for (int i = 0; i < workers; ++i)
        if (Worker worker = Start(contentDir, jobs, dt); worker.pid > 0)
            pool.push_back(worker);
    // Jobs below `next` have been handed out; those from `next` on are still waiting.
    std::size_t next = 0;
    // Gives the worker the next job, or closes its job pipe so that its Serve loop ends. `next`
    // advances only after a successful write, so a job that could not be sent stays available.
    auto handOut = [&](Worker& worker) {
        if (next < jobs.size() && WriteAll(worker.toWorker, std::to_string(next) + "\n")) {
            worker.job = static_cast<int>(next++);
            return;
        }
        worker.job = -1;
        ::close(worker.toWorker);
        worker.toWorker = -1;
    };
    for (Worker& worker : pool)
        handOut(worker);
    for (;;) {
        std::vector<pollfd> watched;
        // Pointers into `pool` stay valid because it no longer grows once the workers are started.
        std::vector<Worker*> owners;
        for (Worker& worker : pool)
            if (worker.fromWorker >= 0 && worker.job >= 0) {
                watched.push_back({worker.fromWorker, POLLIN, 0});
                owners.push_back(&worker);
            }
        if (watched.empty())
            break;
        // Waits without a time limit until some worker has sent something or closed its end.
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (std::size_t i = 0; i < watched.size(); ++i) {
            // Any event counts, not only POLLIN: a dead worker may show up as a hang-up alone, and
            // ReadLine then reports the end of its stream.
            if (!watched[i].revents)
                continue;
            Worker& worker = *owners[i];
            std::string line;
            // Bound before handOut changes `worker.job`, so the result lands in the slot of the
            // job just played, whatever order the workers finish in.
            auto& result = results[static_cast<std::size_t>(worker.job)];
            // Blocks until the whole line is in, however many reads it takes. A worker has one job
            // at a time and answers with one line, so nothing is left in `pending` that poll would
            // not announce.
            if (ReadLine(worker.fromWorker, worker.pending, line)) {
                result = Decode(line);
                handOut(worker);
            } else {
                result.failure = "the replay worker died while playing this level";
                worker.job = -1;
                ::close(worker.fromWorker);
                worker.fromWorker = -1;
            }
        }
    }
    // The pipes are closed before the wait, since waitpid would block on a worker that is still
    // waiting for a job.
    for (Worker& worker : pool) {
        if (worker.toWorker >= 0)
            ::close(worker.toWorker);
        if (worker.fromWorker >= 0)
            ::close(worker.fromWorker);
        int status = 0;
        ::waitpid(worker.pid, &status, 0);
    }
    // Levels no worker could take (every worker died) are played here.
    for (std::size_t i = next; i < jobs.size(); ++i)
        results[i] = PlayOne(contentDir, jobs[i], dt);
    return results;
}

}  // namespace aqueduct::levels
