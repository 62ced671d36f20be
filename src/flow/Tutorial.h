#pragma once

#include "platform/Component.h"
#include "platform/widgets/Image.h"

namespace seishun {

// The tutorial pages 0 to 11. The page counter that counts is the one on the object "Canvas";
// the "Next" and "Before" buttons carry their own copies, which show the pages on `image`.
class Tutorial final : public eng::Component {
public:
    int i = 0;                    // page number, 0 at each entry of the scene
    eng::Ref<eng::Image> image;   // the picture widget that shows the page
    int Full = 11;                // the last page

    // Shows page 0.
    void awake() override;

    // By the name of its own object: "Next" or "Before"; others do nothing.
    void OnClick();
    // Past the last page, back to the menu; otherwise the next page.
    void ImageSetNext();
    // Before the first page, back to the menu; otherwise the page before.
    void ImageSetBefore();

private:
    [[nodiscard]] Tutorial& counter() const;
    void show(int page) const;
};

} // namespace seishun
