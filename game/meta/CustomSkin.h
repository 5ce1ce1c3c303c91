#pragma once
// Downloads a picture at start and puts it on this object's own material as the main
// texture, so other objects sharing the source material keep theirs. A failed download
// (refused address, network or decode error) leaves the material as it was and is logged.
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/web/ImageDownload.h"

namespace ragbox {

class CustomSkin : public Behaviour {
public:
    /// The web address of the picture (http or https).
    std::string url;

    void onStart() override;
    /// The start step's download, polled once per frame.
    Routine Download();
    static void describe(TypeBuilder<CustomSkin>& t);

private:
    void apply(const DecodedImage& image);

    // Released when the download ends; destroying the behaviour cancels it.
    std::unique_ptr<ImageDownload> download_;
};

}  // namespace ragbox
