#pragma once

#include "models/mercenaries/Mercenary.h"

namespace ostrevan {

/// The roster of up to five mercenaries and the board of quests. It outlasts ascension and transcension.
class Mercenaries : public DynamicCollectionContainer {
public:
    static constexpr int NUM_SLOTS = 5;
    static constexpr int NUM_QUEST_OPTIONS = 4;
    static constexpr double RECRUIT_TIMER_DURATION = 28'800'000;

    Collection<Mercenary> mercenaries;  ///< by slot, from 0
    double startRecruitTime = 0;        ///< 0 while the timer is stopped
    // The migration makes the generators.
    std::shared_ptr<Random> questRoller;
    std::shared_ptr<Random> mercRoller;
    Collection<QuestOffer> questOptions;  ///< none, or 0 to 3
    bool hasGivenOneFreeRecruit = false;

    const ModelSchema& schema() const override;
    /// Drops or resets what a damaged save left unusable, generators included: the migration comes after it.
    void repair();

    // The roster

    /// Draws a recruit into the first free slot. With none free the draws are made all the same, and the recruit's
    /// `slotId` is `Mercenary::NO_SLOT`.
    std::shared_ptr<Mercenary> addRandomMercenary();
    void recruitFreeMercenary();
    int getMercenaryCount() const { return static_cast<int>(mercenaries.size()); }
    /// With the recruits that quests are out to fetch.
    int getEffectiveMercCount() const;
    /// Starts the recruit timer when nobody is left. The caller lowers the record's `mercenaryCount`.
    void deleteMercenaryFromSlot(int slotId);

    // The free recruit for an empty roster

    /// The seconds still to wait, or -1 while the timer is stopped.
    double getElapsedRecruitTime(double now) const;
    /// Only for a timer that runs.
    void getNewMercenaryFromRecruitTimer(double now);
    void stopRecruitTime() { startRecruitTime = 0; }

    // Quests

    /// The share of a day's `base` that a quest of that length pays.
    static double calculateRewardQty(double base, int durationId);
    /// The four offers: a recruit quest first while there is room, the others from short to long. They stay the same
    /// until someone starts a quest.
    Collection<QuestOffer> getNewQuests();
    /// Whether a quest has ended that the player has not seen yet.
    bool checkUpdate();
    void markUpdatesAsChecked();

private:
    std::shared_ptr<QuestOffer> drawOffer();
};

}  // namespace ostrevan
