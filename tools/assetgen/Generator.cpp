// Running the jobs. Each job draws into its own surfaces, so jobs never share cairo state; the
// sink is the only shared object and it locks.
#include "Generator.h"

#include <atomic>
#include <thread>

namespace assetgen {

std::vector<Job> pictureJobs(const GameTables& tables)
{
    std::vector<Job> jobs;
    addTurretJobs(jobs);
    addEnemyJobs(jobs);
    addObstacleJobs(jobs);
    addBattleUiJobs(jobs);
    addPropJobs(jobs);
    addBattleScreenJobs(jobs, tables);
    addDialogJobs(jobs);
    addResultBoardJobs(jobs);
    addResumeJobs(jobs);
    addSettingsJobs(jobs);
    addMenuJobs(jobs);
    addHelpJobs(jobs, tables);
    addShopJobs(jobs);
    addTilesetJobs(jobs);
    addIconJobs(jobs);
    addWebIconJobs(jobs);
    return jobs;
}

std::vector<Job> allJobs(const GameTables& tables)
{
    std::vector<Job> jobs;
    // Sounds first: the menu tune is the longest single job.
    addSoundJobs(jobs);
    for (Job& job : pictureJobs(tables)) jobs.push_back(std::move(job));
    return jobs;
}

void runJobs(const std::vector<Job>& jobs, AssetSink& sink, int threads)
{
    std::atomic<std::size_t> next{0};
    auto worker = [&]() {
        for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i].run(sink);
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    sink.writePages();
}

}  // namespace assetgen
