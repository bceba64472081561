/// What another player asks of this one. Each dialog counts down five seconds and then answers for
/// him: an invitation is declined, and a journey is joined.
#pragma once

#include <string>

#include "objectives/objective_type.h"
#include "platform/scene/singleton.h"

namespace quib {

class UILabel;

class RequestDialog : public Component {
public:
    Handle<Node> dialog;
    Handle<UILabel> playerName;
    Handle<UILabel> number;  ///< Of the course or the world, from 1.
    Handle<UILabel> seconds;

    /// The answer that changes nothing.
    void Close();
    bool IsOpen() const;

protected:
    void Open(int shownNumber, const std::string& nickname);

private:
    Routine Countdown();

    RoutineHandle countdown;
};

class GateRunInvitation : public RequestDialog {
public:
    void Show(int objectiveID, ObjectiveType objectiveType, const std::string& nickname);
    void Join();

private:
    Routine JoinIE(int objectiveID, ObjectiveType objectiveType);

    int currentObjectiveID = 0;
    ObjectiveType currentObjectiveType{};
    RoutineHandle joining;
};

class MultiplayerUIRaceRequest final
    : public Singleton<MultiplayerUIRaceRequest, GateRunInvitation> {};
class MultiplayerUIChallengeRequest final
    : public Singleton<MultiplayerUIChallengeRequest, GateRunInvitation> {};

class MultiplayerUITravelRequest final
    : public Singleton<MultiplayerUITravelRequest, RequestDialog> {
public:
    void Show(int worldID, const std::string& nickname) { Open(worldID + 1, nickname); }
    void Leave();
};

}  // namespace quib
