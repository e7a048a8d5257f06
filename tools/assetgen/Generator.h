// The list of everything the generator makes, as independent jobs that worker threads share.
#pragma once

#include "AssetSink.h"
#include "GameTables.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Job {
    std::string name;
    std::function<void(AssetSink&)> run;
};

// `tables` must outlive the jobs.
std::vector<Job> allJobs(const GameTables& tables);
// Every picture job, without the sounds.
std::vector<Job> pictureJobs(const GameTables& tables);
// Jobs of one module, so that each module lists its own.
// The page group of the battle's pictures: every turret's atlas, the enemies' and the battle's
// shared one.
inline constexpr const char* kBattlePages = "turret/page";
void addTurretJobs(std::vector<Job>& jobs);
void addEnemyJobs(std::vector<Job>& jobs);
void addObstacleJobs(std::vector<Job>& jobs);
void addBattleUiJobs(std::vector<Job>& jobs);
void addPropJobs(std::vector<Job>& jobs);
void addBattleScreenJobs(std::vector<Job>& jobs, const GameTables& tables);
void addDialogJobs(std::vector<Job>& jobs);
void addResultBoardJobs(std::vector<Job>& jobs);
void addResumeJobs(std::vector<Job>& jobs);
void addSettingsJobs(std::vector<Job>& jobs);
void addMenuJobs(std::vector<Job>& jobs);
void addHelpJobs(std::vector<Job>& jobs, const GameTables& tables);
void addShopJobs(std::vector<Job>& jobs);
void addTilesetJobs(std::vector<Job>& jobs);
// The bit rates of the encoded sounds: the desktop's, and the lighter ones a browser downloads.
// Below 56 kbit/s a mono frame is too small for the encoder's information frame, and without it
// a decoder keeps the padding: the loops would stumble at every repeat.
struct SoundBitrates {
    int musicKbps = 96;
    int effectKbps = 64;
};
inline constexpr SoundBitrates kDesktopBitrates{96, 64};
inline constexpr SoundBitrates kWebBitrates{56, 56};
void addSoundJobs(std::vector<Job>& jobs, SoundBitrates rates = kDesktopBitrates);
void addIconJobs(std::vector<Job>& jobs);
void addWebIconJobs(std::vector<Job>& jobs);

// Runs the jobs on `threads` workers; each job's output goes to the sink, whose shared pages are
// written when the last job is done.
void runJobs(const std::vector<Job>& jobs, AssetSink& sink, int threads);

}  // namespace assetgen
