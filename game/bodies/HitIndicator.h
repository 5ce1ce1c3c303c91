#pragma once
// What the player sees of a hit: a red flash over the whole screen that fades over a moment
// (the blood overlay's own flash lasts a single frame, too short to notice), and a marker on a
// ring around the crosshair that points towards where the last shot came from, as seen from
// the view: up for ahead, right for the right, down for behind. Both fade in real time, so they
// read the same in slow motion.
//
// The player's body parts raise Flash() through their onShot; the guns tell the body's owner
// where a striking shot left from with the message "ShotFrom".
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Types.h"

namespace ragbox {

class Image;
class UiRect;

class HitIndicator : public Behaviour {
public:
    /// The full-screen flash; its colour's alpha is driven here.
    Ref<Image> flash;
    /// Pieces of the marker, outermost first; each is placed on the ring towards the shot.
    std::vector<Ref<Image>> markerDots;
    /// The view the marker's direction is measured from.
    Ref<Transform> view;
    /// Alpha of the flash at the moment of a hit.
    float flashAlpha = 0.45f;
    /// Seconds (real time) the flash takes to fade.
    float flashTime = 0.45f;
    /// Seconds (real time) the marker stays, fading over its last half.
    float markerTime = 1.6f;
    /// Distance in pixels from the screen's centre to the outermost piece of the marker.
    float markerRadius = 150;
    /// Distance in pixels between two pieces of the marker along its direction.
    float markerStep = 16;
    /// Where the last shot that struck came from (world position).
    Vector3 shotOrigin{0};

    /// Restarts the flash.
    void Flash();
    /// Points the marker at `origin` and restarts it (and the flash).
    void ShotFrom(Vector3 origin);

    /// The marker's direction on screen for a shot from `origin` seen by `view`: degrees
    /// clockwise from straight up (0 ahead, 90 right, 180 behind, -90 left).
    static float screenAngle(const Transform& view, const Vector3& origin);
    /// Alpha of the flash `since` seconds after the hit.
    float flashAlphaAt(float since) const;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<HitIndicator>& t);

private:
    void showFlash();
    void showMarker();
    void placeDot(Image& dot, int index, float degrees, float alpha) const;
    float sinceFlash_ = 1e9f;
    float sinceShot_ = 1e9f;
};

}  // namespace ragbox
