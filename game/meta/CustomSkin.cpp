/*
 * Fetches a picture from the web when the behaviour starts and sets it as the main texture of the
 * object's material. The start hook only launches the Download routine, which creates the
 * transfer, yields until polling reports an end, and hands a finished image to apply.
 */
#include "game/meta/CustomSkin.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Color32.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

namespace ragbox {

void CustomSkin::onStart() {
    startRoutine("Download", Download());
}

Routine CustomSkin::Download() {
    download_ = std::make_unique<ImageDownload>(url, log());
    // The condition reads download_ at every poll, so the pointer must stay set until the wait is
    // over.
    co_await wait::until([this] { return download_->poll() != ImageDownload::Status::Pending; });
    if (download_->status() == ImageDownload::Status::Done) {
        apply(download_->image());
    } else {
        // The download has logged its reason; the placeholder it offers is not worn.
        log().warning("CustomSkin on '" + gameObject().path() +
                      "': keeping the material, the picture " + download_->loggedAddress() +
                      " did not arrive");
    }
    download_.reset();
}

void CustomSkin::apply(const DecodedImage& image) {
    auto* renderer = gameObject().getComponent<Renderer>();
    if (!renderer) {
        log().error("CustomSkin on '" + gameObject().path() + "': no renderer to wear the picture");
        return;
    }
    // Widened before multiplying, so the pixel count is not computed in int.
    std::vector<Color32> pixels(size_t(image.width) * size_t(image.height));
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Four bytes per pixel: pixel 2 starts at byte 8.
        const std::uint8_t* p = image.rgba.data() + i * 4;
        pixels[i] = Color32{p[0], p[1], p[2], p[3]};
    }
    renderer->material()->setMainTexture(
        std::make_shared<Texture2D>(image.width, image.height, std::move(pixels)));
}

void CustomSkin::describe(TypeBuilder<CustomSkin>& t) {
    t.field("url", &CustomSkin::url).routine("Download", &CustomSkin::Download);
}

}  // namespace ragbox
