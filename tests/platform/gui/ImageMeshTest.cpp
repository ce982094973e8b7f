// Image geometry: bars cropped to their fill (not stretched), radial sweeps, sliced borders
// that keep their size, and aspect-preserving placement.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gui/ImageMesh.h"
#include "platform/render/Texture2D.h"

namespace engine::test {
namespace {

// Gives rectangles and fill settings to the ImageMesh functions and compares the resulting
// geometry with values worked out by hand. Cropping and outlines are plain calculations that write
// into the caller's variables, while filled and sliced images append triangles to a DrawList whose
// vertices are then read. Here y grows upward, unlike in GUI rectangles, so the bottom edge has
// the lowest y.
TEST(ImageMeshTest, LinearFillsCropTheRectangleAndTheTextureTogether) {
    struct Case {
        FillMethod method;
        int origin;
        Rect local, uv;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, Rect(0, 0, 25, 20), Rect(0, 0, 0.25f, 1)},     // from the left
        {FillMethod::Horizontal, 1, Rect(75, 0, 25, 20), Rect(0.75f, 0, 0.25f, 1)},  // from the right
        {FillMethod::Vertical, 0, Rect(0, 0, 100, 5), Rect(0, 0, 1, 0.25f)},        // from the bottom
        {FillMethod::Vertical, 1, Rect(0, 15, 100, 5), Rect(0, 0.75f, 1, 0.25f)},   // from the top
    };
    for (const Case& c : cases) {
        // Made anew for each case because the crop changes both in place. A quarter of 100 is 25,
        // so a fill from the right starts at x 75 and at u 0.75; the picture keeps its scale and
        // is cut, not squeezed.
        Rect local(0, 0, 100, 20), uv(0, 0, 1, 1);
        ImageMesh::CropLinear(FillSettings{c.method, c.origin, 0.25f, true}, local, uv);
        EXPECT_EQ(local, c.local) << int(c.method) << " origin " << c.origin;
        EXPECT_EQ(uv, c.uv) << int(c.method) << " origin " << c.origin;
    }
}

TEST(ImageMeshTest, RadialFillSweepsFromItsOriginLikeAClockHand) {
    const Rect r(-10, -10, 20, 20);
    // Room for the longest outline, a full sweep of 7 points.
    Vector2 outline[10];
    // A quarter clockwise from the bottom: centre, bottom middle, bottom-left corner, left middle.
    int n = ImageMesh::RadialOutline(r, FillSettings{FillMethod::Radial360, 0, 0.25f, true}, outline);
    ASSERT_EQ(n, 4);
    EXPECT_NEAR(outline[1].x, 0, 1e-4);
    EXPECT_NEAR(outline[1].y, -10, 1e-4);
    EXPECT_NEAR(outline[2].x, -10, 1e-4);
    EXPECT_NEAR(outline[2].y, -10, 1e-4);
    EXPECT_NEAR(outline[3].x, -10, 1e-4);
    EXPECT_NEAR(outline[3].y, 0, 1e-3);

    // Counter-clockwise from the top, an eighth: towards the top-left corner.
    n = ImageMesh::RadialOutline(r, FillSettings{FillMethod::Radial360, 2, 0.125f, false}, outline);
    // An eighth of a turn ends exactly on the corner. The points are centre, top middle and
    // corner, with the corner not repeated as the end point.
    ASSERT_EQ(n, 3);
    EXPECT_NEAR(outline[2].x, -10, 1e-3);
    EXPECT_NEAR(outline[2].y, 10, 1e-3);

    // An empty fill has no outline at all, not even the centre.
    EXPECT_EQ(ImageMesh::RadialOutline(r, FillSettings{FillMethod::Radial360, 0, 0, true}, outline), 0);
    // Centre, start, four corners and end make 7; start and end are the same place.
    EXPECT_EQ(ImageMesh::RadialOutline(r, FillSettings{FillMethod::Radial360, 0, 1, true}, outline), 7)
        << "a full sweep passes all four corners and closes where it began";

    DrawList list;
    ImageMesh::Filled(list, Affine2D{}, r, Rect(0, 0, 1, 1), Color::white(), nullptr,
                      FillSettings{FillMethod::Radial360, 0, 0.5f, true});
    float area = 0;
    const auto& v = list.vertices();
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        area += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) / 2;
    EXPECT_NEAR(area, 200, 1e-2) << "half of the 20x20 square";
}

TEST(ImageMeshTest, SlicedBordersKeepTheirSizeAndShrinkTogetherInSmallRectangles) {
    auto texture = std::make_shared<Texture2D>(40, 40);
    const auto sprite = Sprite::Create(texture, SpriteBorder{10, 10, 10, 10});
    struct Case {
        Rect local;
        float unitsPerTexel;
        float expectedLeftWidth;
    };
    // A border of 10 texels is 10 wide at scale 1 and 20 at scale 2. In the last case the two side
    // borders need 20 but have 10, so both are halved to 5.
    for (const Case c : {Case{Rect(0, 0, 200, 60), 1, 10}, Case{Rect(0, 0, 200, 60), 2, 20}, Case{Rect(0, 0, 10, 60), 1, 5}}) {
        DrawList list;
        ImageMesh::Sliced(list, Affine2D{}, c.local, *sprite, Color::white(), c.unitsPerTexel);
        ASSERT_GE(list.vertices().size(), 6u);
        float leftColumn = 0;  // the first quad is the bottom-left corner piece
        // The rectangle starts at x 0, so the largest x of the first quad is the width of the left
        // border.
        for (size_t i = 0; i < 6; ++i) leftColumn = std::max(leftColumn, list.vertices()[i].x);
        EXPECT_NEAR(leftColumn, c.expectedLeftWidth, 1e-4) << c.local.width << " wide at " << c.unitsPerTexel;
        EXPECT_NEAR(list.vertices()[0].u, 0, 1e-6);
    }
}

TEST(ImageMeshTest, PreserveAspectCentresTheLargestFittingRectangle) {
    // The second argument is width over height. A square in 100 by 50 can be 50 wide, which leaves
    // 25 on either side.
    EXPECT_EQ(ImageMesh::PreserveAspect(Rect(0, 0, 100, 50), 1), Rect(25, 0, 50, 50));
    // At 2 to 1 the full width of 100 needs a height of 50, leaving 25 below and above.
    EXPECT_EQ(ImageMesh::PreserveAspect(Rect(0, 0, 100, 100), 2), Rect(0, 25, 100, 50));
}

}  // namespace
}  // namespace engine::test
