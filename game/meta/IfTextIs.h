#pragma once
// A typed-command box: when the field holds exactly the expected text, the event is raised,
// the field keeps the focus for the next command, is cleared, and a success sound plays.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/InputField.h"

namespace ragbox {

class IfTextIs : public Behaviour {
public:
    /// The command box.
    Ref<ragbox::InputField> InputField;
    /// The expected text (compared exactly, case-sensitive).
    std::string Command;
    /// Plays the success sound.
    Ref<AudioSource> AS;
    /// The success sound.
    AudioClip SuccessClip;
    /// Raised when the command matches.
    Event IfMatch;

    /// Checks the field against Command.
    void IfCommandIs();
    static void describe(TypeBuilder<IfTextIs>& t);

private:
    void check();
};

}  // namespace ragbox
