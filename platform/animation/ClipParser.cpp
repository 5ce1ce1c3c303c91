/*
 * Turns the clips of a controller document into AnimationClip objects and appends them to the
 * controller. Each clip is read bones first, then length, then events, because the keys supply the
 * default length and the length limits the event times. Tracks refer to bones by index into the
 * controller's shared bone list, which grows as new paths turn up. The code relies on ctx.fail()
 * not returning, and the scopes from ctx.enter() record the place a failure is reported at.
 */
#include "platform/animation/ClipParser.h"

#include <algorithm>

#include "platform/core/FieldCodec.h"
#include "platform/core/JsonReaders.h"

namespace ragbox {

using namespace jsonread;

void ClipParser::parseClips(const Json& clips, AnimatorController& controller, LoadContext& ctx) {
    if (!clips.is_object() || clips.empty()) ctx.fail("expected an object of clips by name");
    for (auto& [name, clip] : clips.items()) {
        auto scope = ctx.enter(name);
        controller.clips().push_back(parseClip(name, clip, controller, ctx));
    }
}

AnimationClip ClipParser::parseClip(const std::string& name, const Json& j,
                                    AnimatorController& controller, LoadContext& ctx) {
    checkObject(j, {"length", "loop", "bones", "events"}, ctx);
    std::vector<BoneTrack> tracks;
    float lastKey = 0;
    if (j.contains("bones")) {
        auto scope = ctx.enter("bones");
        if (!j["bones"].is_object()) ctx.fail("expected an object of bone paths");
        for (auto& [path, track] : j["bones"].items()) {
            auto boneScope = ctx.enter(path);
            tracks.push_back(parseTrack(path, track, controller, ctx));
            // The latest key of any track becomes the default length: tracks ending at 0.8 and 1.2
            // give a clip of 1.2 seconds.
            lastKey = std::max(lastKey, tracks.back().lastKeyTime());
        }
    }
    float length = number(j, "length", lastKey, ctx);
    // Written as a negated test so that NaN fails too. A clip whose only keys are at time 0 must
    // state its length.
    if (!(length > 0)) {
        auto scope = ctx.enter("length");
        ctx.fail("a clip needs a length above 0 (give \"length\" or keys after time 0)");
    }
    AnimationClip clip(name, length, boolean(j, "loop", true, ctx));
    clip.tracks() = std::move(tracks);
    if (j.contains("events")) {
        auto scope = ctx.enter("events");
        if (!j["events"].is_array()) ctx.fail("expected an array of events");
        for (size_t i = 0; i < j["events"].size(); ++i) {
            auto eventScope = ctx.enter(i);
            clip.events().push_back(parseEvent(j["events"][i], ctx));
            // An event exactly at the end is accepted: in a clip of 1.2 seconds, 1.2 passes and
            // 1.3 fails.
            if (clip.events().back().time > length) ctx.fail("the event lies after the clip's end");
        }
    }
    return clip;
}

BoneTrack ClipParser::parseTrack(const std::string& path, const Json& j,
                                 AnimatorController& controller, LoadContext& ctx) {
    checkObject(j, {"rotation", "position"}, ctx);
    if (path.empty()) ctx.fail("a bone path must not be empty");
    // Clips that animate the same path share one index. The flags below are only ever switched on,
    // so a bone ends up with the channels of all clips together.
    int index = controller.bone(path);
    BoneTrack track(index);
    if (j.contains("rotation")) {
        auto scope = ctx.enter("rotation");
        parseKeys(j["rotation"], track.rotationKeys(), ctx);
        controller.bones()[size_t(index)].rotation = true;
    }
    if (j.contains("position")) {
        auto scope = ctx.enter("position");
        parseKeys(j["position"], track.positionKeys(), ctx);
        controller.bones()[size_t(index)].position = true;
    }
    return track;
}

// Keys are [time, value]; times must rise so that sampling can search them.
template <class Key>
void ClipParser::parseKeys(const Json& j, std::vector<Key>& keys, LoadContext& ctx) {
    if (!j.is_array() || j.empty()) ctx.fail("expected an array of [time, value] keys");
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.enter(i);
        if (!j[i].is_array() || j[i].size() != 2) ctx.fail("a key is [time, value]");
        Key key;
        {
            auto timeScope = ctx.enter(size_t{0});
            key.time = codec::readFloat(j[i][0], ctx);
            if (key.time < 0) ctx.fail("key times start at 0");
            // Equal times are refused as well, so times 0, 0.5, 0.5 fail at the third key and
            // neighbouring keys are always some time apart.
            if (!keys.empty() && key.time <= keys.back().time) ctx.fail("key times must rise");
        }
        auto valueScope = ctx.enter(size_t{1});
        // The key type selects the codec, so one loop reads both quaternions and vectors.
        FieldCodec<decltype(key.value)>::load(j[i][1], key.value, ctx);
        keys.push_back(key);
    }
}

AnimationEvent ClipParser::parseEvent(const Json& j, LoadContext& ctx) {
    checkObject(j, {"time", "operation", "argument", "set", "value", "upwards"}, ctx);
    AnimationEvent event;
    event.time = number(j, "time", 0, ctx);
    if (event.time < 0) ctx.fail("an event's time starts at 0");
    event.upwards = boolean(j, "upwards", false, ctx);
    // The two sides are equal when both members are present or both are absent, so this one test
    // refuses either case.
    if (j.contains("operation") == j.contains("set")) {
        ctx.fail("an event has either \"operation\" (a call) or \"set\" (a field to write)");
    }
    if (j.contains("set")) {
        event.field = text(j, "set", ctx);
        event.value = required(j, "value", ctx);
        return event;
    }
    event.operation = text(j, "operation", ctx);
    if (j.contains("argument")) {
        auto scope = ctx.enter("argument");
        if (j["argument"].is_object()) ctx.fail("an event's argument is a bool, number or string");
        event.argument = codec::readArg(j["argument"], ctx, [](Ref<Object>) {});
    }
    return event;
}

}  // namespace ragbox
