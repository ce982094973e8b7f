// Keyframes of the figures' clips. Angles in degrees on the rest pose (limbs hanging, facing
// +Z): on a hanging limb +X swings it back, on the trunk and head +X bends forward; +Z tips a
// bone toward the figure's left (-X); +Y turns it to the right. Knees bend with +X on the lower
// leg, elbows with -X on the forearm.
#include "presentation/FigureClips.h"

#include <memory>
#include <utility>

#include "platform/anim/AnimationClip.h"

namespace Varnel::Dorvalo {
namespace {

using engine::AnimationClip;
using engine::HumanBone;
using engine::Vector3;
using Key = AnimationClip::Key;
using B = HumanBone;

// Bones on the body's midline, such as hips, spine and head, fall to the default and map to
// themselves.
HumanBone MirrorBone(HumanBone bone) {
    switch (bone) {
        case B::UpperArmL: return B::UpperArmR;
        case B::LowerArmL: return B::LowerArmR;
        case B::HandL: return B::HandR;
        case B::UpperArmR: return B::UpperArmL;
        case B::LowerArmR: return B::LowerArmL;
        case B::HandR: return B::HandL;
        case B::UpperLegL: return B::UpperLegR;
        case B::LowerLegL: return B::LowerLegR;
        case B::FootL: return B::FootR;
        case B::UpperLegR: return B::UpperLegL;
        case B::LowerLegR: return B::LowerLegL;
        case B::FootR: return B::FootL;
        default: return bone;
    }
}

// The same key for the other side of the body, at another time.
Key Mirror(const Key& key, float time) {
    // The hips offset is copied as it is. That works because the offsets in these clips have no
    // sideways part; one with an x would need its sign turned.
    Key out{time, {}, key.hipsOffset};
    // Reflection across the body's midline keeps the forward swing (x) and reverses turn and tilt
    // (y, z). The crouch's left arm {-40, 0, -20} becomes a right arm of {-40, 0, 20}.
    for (const AnimationClip::BoneAngles& a : key.angles)
        out.angles.push_back({MirrorBone(a.bone), {a.degrees.x, -a.degrees.y, -a.degrees.z}});
    return out;
}

// Callers pass keys in rising time order. The loops have no key at their full length, since that
// moment is the first key again.
void Add(const char* name, float length, bool loop, std::vector<Key> keys) {
    AnimationClip::Register(std::make_shared<AnimationClip>(name, length, loop, keys));
}

// Arms hang a little away from the body at rest.
constexpr float ArmOut = 7;

// A stride cycle from its first contact key and its passing key; the second half mirrors them.
void AddStride(const char* name, float length, const Key& contact, const Key& passing) {
    // Whatever times the two keys carry are overwritten. A run of 0.66 s gets its keys at 0,
    // 0.165, 0.33 and 0.495, so each foot has half of the cycle.
    Key a = contact, b = passing;
    a.time = 0;
    b.time = 0.25f * length;
    Add(name, length, true, {a, b, Mirror(a, 0.5f * length), Mirror(b, 0.75f * length)});
}

// The signs follow the side: ArmOut is negative on the left arm and positive on the right, so both
// lean away from the body. At the idle's middle key the chest (-2) and head (-3) cancel the
// spine's 5, which keeps the gaze level while the trunk sways.
void AddLocomotion() {
    Add(FigureClips::Idle, 2.4f, true,
        {{0.0f, {{B::Spine, {3, 0, 0}}, {B::UpperArmL, {2, 0, -ArmOut}}, {B::UpperArmR, {2, 0, ArmOut}},
                 {B::LowerArmL, {-12, 0, 0}}, {B::LowerArmR, {-12, 0, 0}}, {B::UpperLegL, {0, 0, -3}},
                 {B::UpperLegR, {0, 0, 3}}}, {}},
         {1.2f, {{B::Spine, {5, 0, 0}}, {B::Chest, {-2, 0, 0}}, {B::Head, {-3, 0, 0}}, {B::UpperArmL, {0, 0, -ArmOut - 3}},
                 {B::UpperArmR, {0, 0, ArmOut + 3}}, {B::LowerArmL, {-16, 0, 0}}, {B::LowerArmR, {-16, 0, 0}},
                 {B::UpperLegL, {0, 0, -3}}, {B::UpperLegR, {0, 0, 3}}}, {0, -0.01f, 0}}});

    // Only the left-foot contact is written out. The left leg is forward (-38) with the right arm
    // (-38), and the spine turns against the hips. The body is lowest at contact (-0.04) and
    // highest at passing (+0.04).
    AddStride(FigureClips::Run, 0.66f,
              {0, {{B::Hips, {0, 6, 0}}, {B::Spine, {10, -8, 0}}, {B::Head, {-6, 4, 0}},
                   {B::UpperLegL, {-38, 0, 0}}, {B::LowerLegL, {15, 0, 0}}, {B::FootL, {-10, 0, 0}},
                   {B::UpperLegR, {25, 0, 0}}, {B::LowerLegR, {65, 0, 0}}, {B::FootR, {25, 0, 0}},
                   {B::UpperArmL, {32, 0, -ArmOut}}, {B::LowerArmL, {-75, 0, 0}},
                   {B::UpperArmR, {-38, 0, ArmOut}}, {B::LowerArmR, {-95, 0, 0}}}, {0, -0.04f, 0}},
              {0, {{B::Spine, {10, 0, 0}}, {B::Head, {-6, 0, 0}},
                   {B::UpperLegL, {8, 0, 0}}, {B::LowerLegL, {30, 0, 0}},
                   {B::UpperLegR, {-50, 0, 0}}, {B::LowerLegR, {105, 0, 0}}, {B::FootR, {15, 0, 0}},
                   {B::UpperArmL, {0, 0, -ArmOut}}, {B::LowerArmL, {-85, 0, 0}},
                   {B::UpperArmR, {0, 0, ArmOut}}, {B::LowerArmR, {-85, 0, 0}}}, {0, 0.04f, 0}});

    // Same build as the run with a shorter cycle, a longer reach (-58 against -38) and twice the
    // lean. The head tips back 14 against the spine's 20 so that he still looks ahead.
    AddStride(FigureClips::Sprint, 0.5f,
              {0, {{B::Hips, {0, 8, 0}}, {B::Spine, {20, -10, 0}}, {B::Head, {-14, 5, 0}},
                   {B::UpperLegL, {-58, 0, 0}}, {B::LowerLegL, {20, 0, 0}}, {B::FootL, {-10, 0, 0}},
                   {B::UpperLegR, {35, 0, 0}}, {B::LowerLegR, {80, 0, 0}}, {B::FootR, {30, 0, 0}},
                   {B::UpperArmL, {50, 0, -ArmOut}}, {B::LowerArmL, {-70, 0, 0}},
                   {B::UpperArmR, {-60, 0, ArmOut}}, {B::LowerArmR, {-100, 0, 0}}}, {0, -0.06f, 0}},
              {0, {{B::Spine, {20, 0, 0}}, {B::Head, {-14, 0, 0}},
                   {B::UpperLegL, {15, 0, 0}}, {B::LowerLegL, {40, 0, 0}},
                   {B::UpperLegR, {-70, 0, 0}}, {B::LowerLegR, {125, 0, 0}}, {B::FootR, {15, 0, 0}},
                   {B::UpperArmL, {0, 0, -ArmOut}}, {B::LowerArmL, {-90, 0, 0}},
                   {B::UpperArmR, {0, 0, ArmOut}}, {B::LowerArmR, {-90, 0, 0}}}, {0, 0.05f, 0}});
}

// Standing tall with the arms at the sides: where one-shot clips start and end.
Key Stand(float time) {
    // Leaves the legs and trunk out and the hips at their rest height. The arm angles are within a
    // few degrees of the idle's first key, so passing between them shows little jump.
    return {time, {{B::UpperArmL, {0, 0, -ArmOut}}, {B::UpperArmR, {0, 0, ArmOut}}, {B::LowerArmL, {-12, 0, 0}},
                   {B::LowerArmR, {-12, 0, 0}}}, {}};
}

void AddTackles() {
    // Hips and right thigh add up: -35 and -48 bring the leg to about -83, nearly level with the
    // ground, while the left knee folds to 105. The hips drop by 0.5 to put him on the grass.
    const Key slide{0.12f, {{B::Hips, {-35, 0, 0}}, {B::Spine, {-5, 0, 0}}, {B::Head, {15, 0, 0}},
                            {B::UpperLegR, {-48, 0, 0}}, {B::LowerLegR, {5, 0, 0}}, {B::FootR, {-20, 0, 0}},
                            {B::UpperLegL, {-5, 0, -10}}, {B::LowerLegL, {105, 0, 0}},
                            {B::UpperArmL, {-30, 0, -55}}, {B::LowerArmL, {-20, 0, 0}},
                            {B::UpperArmR, {25, 0, 45}}, {B::LowerArmR, {-10, 0, 0}}}, {0, -0.5f, 0}};
    // Repeating the pose at a later time freezes it: he slides from 0.12 to 0.45 and has the other
    // half of the clip to get up.
    Key held = slide;
    held.time = 0.45f;
    Add(FigureClips::Tackle, 0.9f, false, {Stand(0), slide, held, Stand(0.9f)});

    // The fall starts with the trunk thrown back and both arms flung up, before the hips go down.
    const Key thrown{0.15f, {{B::Spine, {-25, 0, 0}}, {B::Head, {-15, 0, 0}}, {B::UpperArmL, {-120, 0, -40}},
                             {B::UpperArmR, {-120, 0, 40}}, {B::UpperLegR, {-20, 0, 0}}, {B::LowerLegR, {30, 0, 0}}},
                     {0, 0.02f, 0}};
    // Hips at -25 and left thigh at -65 make -90, so the leg lies flat in front of him. The arms
    // reach back as if to prop him up. The drop of 0.62 has to match this pose, or he floats or
    // sinks.
    const Key sitting{0.45f, {{B::Hips, {-25, 0, 0}}, {B::Spine, {-5, 0, 0}}, {B::Head, {10, 0, 0}},
                              {B::UpperLegL, {-65, 0, -8}}, {B::LowerLegL, {25, 0, 0}},
                              {B::UpperLegR, {-60, 0, 8}}, {B::LowerLegR, {40, 0, 0}},
                              {B::UpperArmL, {45, 0, -20}}, {B::UpperArmR, {45, 0, 20}}}, {0, -0.62f, 0}};
    // Holds the sitting pose until 0.8, which leaves 0.3 s to stand up.
    Key stillDown = sitting;
    stillDown.time = 0.8f;
    Add(FigureClips::Tackled, 1.1f, false, {Stand(0), thrown, sitting, stillDown, Stand(1.1f)});
}

// A kick with the right foot: back-swing, contact at the moment the ball leaves, follow-through.
void AddKick(const char* name, float length, float swing, float knee, float follow, float lean) {
    // Swing, knee and follow are given as positive angles; follow is negated because forward is -X
    // on a leg. Contact at 0.2 s has the thigh at 80% of it: a pass with follow 50 is at -40 there
    // and reaches -50 at 0.36. The lean changes sign, back in the swing and forward through the
    // ball. These key times are fixed, so length must be above 0.36.
    Add(name, length, false,
        {Stand(0),
         {0.1f, {{B::Spine, {-lean, 0, 0}}, {B::UpperLegR, {swing, 0, 0}}, {B::LowerLegR, {knee, 0, 0}},
                 {B::FootR, {20, 0, 0}}, {B::UpperArmL, {-30, 0, -35}}, {B::UpperArmR, {10, 0, 40}},
                 {B::UpperLegL, {-10, 0, 0}}, {B::LowerLegL, {20, 0, 0}}}, {0, -0.04f, 0}},
         {0.2f, {{B::Spine, {lean, 0, 0}}, {B::UpperLegR, {-0.8f * follow, 0, 0}}, {B::LowerLegR, {12, 0, 0}},
                 {B::FootR, {25, 0, 0}}, {B::UpperArmL, {-20, 0, -40}}, {B::UpperArmR, {25, 0, 35}},
                 {B::UpperLegL, {-5, 0, 0}}, {B::LowerLegL, {15, 0, 0}}}, {0, -0.02f, 0}},
         {0.36f, {{B::Spine, {lean, 0, 0}}, {B::UpperLegR, {-follow, 0, 0}}, {B::LowerLegR, {5, 0, 0}},
                  {B::UpperArmL, {-10, 0, -30}}, {B::UpperArmR, {20, 0, 30}}}, {0, 0.03f, 0}},
         Stand(length)});
}

void AddHandling() {
    // Shared by the hold and the throw, so the throw starts in the very pose the hold loops
    // through.
    const Key overhead{0, {{B::Spine, {-12, 0, 0}}, {B::UpperArmL, {-165, 0, 10}}, {B::UpperArmR, {-165, 0, -10}},
                           {B::LowerArmL, {-80, 0, 0}}, {B::LowerArmR, {-80, 0, 0}}}, {}};
    Key overheadLater = overhead;
    overheadLater.time = 0.5f;
    // Entry 0 is the spine because it is listed first in `overhead`. Reordering that list would
    // move another bone instead. The lean goes only from -12 to -15, a slight sway.
    overheadLater.angles[0].degrees.x = -15;
    Add(FigureClips::HoldOut, 1.0f, true, {overhead, overheadLater});
    Add(FigureClips::Throw, 0.6f, false,
        {overhead,
         {0.18f, {{B::Spine, {20, 0, 0}}, {B::UpperArmL, {-110, 0, 8}}, {B::UpperArmR, {-110, 0, -8}},
                  {B::LowerArmL, {-10, 0, 0}}, {B::LowerArmR, {-10, 0, 0}}}, {}},
         {0.35f, {{B::Spine, {25, 0, 0}}, {B::UpperArmL, {-60, 0, 5}}, {B::UpperArmR, {-60, 0, -5}}}, {}},
         Stand(0.6f)});

    const Key hold{0, {{B::Spine, {6, 0, 0}}, {B::UpperArmL, {-40, 0, 12}}, {B::UpperArmR, {-40, 0, -12}},
                       {B::LowerArmL, {-85, 0, 0}}, {B::LowerArmR, {-85, 0, 0}}}, {}};
    // Only the hips move, by 0.01; the arms keep their angles, so the ball stays still against the
    // body.
    Key breathe = hold;
    breathe.time = 0.8f;
    breathe.hipsOffset = {0, -0.01f, 0};
    Add(FigureClips::BallInHand, 1.6f, true, {hold, breathe});
}

// A keeper's dive to his left; the right dive mirrors it.
void AddDives() {
    // Both sides of the crouch are alike apart from sign, so mirroring leaves it unchanged and
    // either dive starts from the same stance.
    const Key crouch{0, {{B::Spine, {15, 0, 0}}, {B::UpperLegL, {-25, 0, 0}}, {B::LowerLegL, {45, 0, 0}},
                         {B::UpperLegR, {-25, 0, 0}}, {B::LowerLegR, {45, 0, 0}}, {B::UpperArmL, {-40, 0, -20}},
                         {B::UpperArmR, {-40, 0, 20}}, {B::LowerArmL, {-30, 0, 0}}, {B::LowerArmR, {-30, 0, 0}}},
                     {0, -0.15f, 0}};
    // The tilt on the hips carries the whole body over to the left. With the arms near -175, past
    // the head, they reach along the line of the dive.
    const Key flying{0.15f, {{B::Hips, {0, 0, 70}}, {B::UpperArmL, {-175, 0, -15}}, {B::UpperArmR, {-170, 0, 10}},
                             {B::UpperLegR, {0, 0, 12}}, {B::LowerLegL, {20, 0, 0}}}, {0, -0.2f, 0}};
    // At 84 degrees he lies almost flat, so the hips come down by 0.72. The head tilts 20 the
    // other way to stay off the ground.
    const Key down{0.45f, {{B::Hips, {0, 0, 84}}, {B::Head, {0, 0, -20}}, {B::UpperArmL, {-175, 0, -10}},
                           {B::UpperArmR, {-165, 0, 10}}, {B::UpperLegR, {0, 0, 8}}, {B::LowerLegL, {30, 0, 0}},
                           {B::LowerLegR, {20, 0, 0}}}, {0, -0.72f, 0}};
    // Unlike the tackles, a dive has no standing key at the end: he stays down until the clip is
    // over at 1.0.
    Key stillDown = down;
    stillDown.time = 0.85f;
    const std::vector<Key> left{crouch, flying, down, stillDown};
    Add(FigureClips::DiveLeft, 1.0f, false, left);
    std::vector<Key> right;
    // Each key keeps its own time here, since this is a second clip and not the other half of a
    // cycle.
    for (const Key& key : left) right.push_back(Mirror(key, key.time));
    Add(FigureClips::DiveRight, 1.0f, false, right);
}

void AddMoods() {
    // The hop peaks at 0.14 after 0.2 s, with bent knees, and lands at 0.4. The rest of the 0.8 s
    // only brings the arms back to the first key.
    const std::vector<Key> jump{
        {0.0f, {{B::UpperArmL, {-160, 0, -25}}, {B::UpperArmR, {-160, 0, 25}}, {B::LowerArmL, {-20, 0, 0}},
                {B::LowerArmR, {-20, 0, 0}}, {B::Head, {-15, 0, 0}}}, {}},
        {0.2f, {{B::UpperArmL, {-135, 0, -35}}, {B::UpperArmR, {-135, 0, 35}}, {B::LowerArmL, {-50, 0, 0}},
                {B::LowerArmR, {-50, 0, 0}}, {B::UpperLegL, {-25, 0, 0}}, {B::LowerLegL, {45, 0, 0}},
                {B::UpperLegR, {-15, 0, 0}}, {B::LowerLegR, {35, 0, 0}}, {B::Head, {-20, 0, 0}}}, {0, 0.14f, 0}},
        {0.4f, {{B::UpperArmL, {-170, 0, -20}}, {B::UpperArmR, {-170, 0, 20}}, {B::LowerArmL, {-10, 0, 0}},
                {B::LowerArmR, {-10, 0, 0}}, {B::Head, {-15, 0, 0}}}, {}}};
    Add(FigureClips::Celebrate, 0.8f, true, jump);
    // The same keys under a second name: a change to the jump shows in both clips.
    Add(FigureClips::HappyLegacy, 0.8f, true, jump);

    // Upper arms at -140 with the elbows folded by 125 bring the hands to the bowed head.
    const Key despair{0, {{B::Spine, {15, 0, 0}}, {B::Neck, {10, 0, 0}}, {B::Head, {25, 0, 0}},
                          {B::UpperArmL, {-140, 0, -45}}, {B::UpperArmR, {-140, 0, 45}}, {B::LowerArmL, {-125, 0, 0}},
                          {B::LowerArmR, {-125, 0, 0}}}, {}};
    Key slump = despair;
    slump.time = 1.5f;
    // Indexes follow the order in `despair`: 0 is the spine and 2 the head. The slump bends both
    // further and turns the head 8 to the right, easing back over the second half of the loop.
    slump.angles[0].degrees.x = 22;
    slump.angles[2].degrees = {30, 8, 0};
    Add(FigureClips::Sad, 3.0f, true, {despair, slump});

    // Keys the head alone: left, slightly up, right, slightly down, one second apart.
    Add(FigureClips::HeadLoop, 4.0f, true,
        {{0.0f, {{B::Head, {0, -25, 0}}}, {}}, {1.0f, {{B::Head, {-8, 0, 0}}}, {}}, {2.0f, {{B::Head, {0, 25, 0}}}, {}},
         {3.0f, {{B::Head, {5, 0, 0}}}, {}}});
}

// Each block fills one entry of the Warmup names, so those need at least four. The two mirrored
// exercises are written for one side only.
void AddWarmups() {
    // 0: knees up on the spot.
    const Key kneeUp{0, {{B::UpperLegL, {-70, 0, 0}}, {B::LowerLegL, {95, 0, 0}}, {B::FootL, {20, 0, 0}},
                         {B::UpperArmL, {30, 0, -ArmOut}}, {B::UpperArmR, {-35, 0, ArmOut}}, {B::LowerArmL, {-90, 0, 0}},
                         {B::LowerArmR, {-90, 0, 0}}, {B::Spine, {5, 0, 0}}}, {0, 0.03f, 0}};
    // Half of 0.7 is 0.35, so both knees get equal time. Mirroring swaps the arms too, which keeps
    // the forward arm opposite the raised knee.
    Add(FigureClips::Warmup[0], 0.7f, true, {kneeUp, Mirror(kneeUp, 0.35f)});
    // 1: arm swings, both arms out to the sides swinging forward and up.
    Add(FigureClips::Warmup[1], 1.4f, true,
        {{0.0f, {{B::UpperArmL, {0, 0, -80}}, {B::UpperArmR, {0, 0, 80}}}, {}},
         {0.35f, {{B::UpperArmL, {-70, 0, -60}}, {B::UpperArmR, {-70, 0, 60}}}, {}},
         {0.7f, {{B::UpperArmL, {-150, 0, -20}}, {B::UpperArmR, {-150, 0, 20}}}, {0, 0.02f, 0}},
         {1.05f, {{B::UpperArmL, {-70, 0, -60}}, {B::UpperArmR, {-70, 0, 60}}}, {}}});
    // 2: side stretch, one arm over the head.
    const Key stretch{0, {{B::Spine, {0, 0, 22}}, {B::Chest, {0, 0, 8}}, {B::UpperArmR, {-165, 0, -25}},
                          {B::UpperArmL, {0, 0, -15}}, {B::UpperLegL, {0, 0, -12}}, {B::UpperLegR, {0, 0, 12}}}, {}};
    // Spine 22 and chest 8 tilt him 30 to the left under the raised right arm; at 1.4, half the
    // loop, the mirror tilts him 30 to the right.
    Add(FigureClips::Warmup[2], 2.8f, true, {stretch, Mirror(stretch, 1.4f)});
    // 3: squats with the arms held out.
    Add(FigureClips::Warmup[3], 1.6f, true,
        {Stand(0),
         {0.8f, {{B::Spine, {30, 0, 0}}, {B::Head, {-25, 0, 0}}, {B::UpperLegL, {-80, 0, -5}}, {B::LowerLegL, {110, 0, 0}},
                 {B::FootL, {-30, 0, 0}}, {B::UpperLegR, {-80, 0, 5}}, {B::LowerLegR, {110, 0, 0}},
                 {B::FootR, {-30, 0, 0}}, {B::UpperArmL, {-90, 0, -5}}, {B::UpperArmR, {-90, 0, 5}}}, {0, -0.45f, 0}}});
}

void AddReferee() {
    // Built like the player's run but with a quicker cycle, 0.56 against 0.66, and no turn of the
    // hips.
    AddStride(FigureClips::RefereeRun, 0.56f,
              {0, {{B::Spine, {12, -6, 0}}, {B::UpperLegL, {-42, 0, 0}}, {B::LowerLegL, {15, 0, 0}},
                   {B::UpperLegR, {28, 0, 0}}, {B::LowerLegR, {70, 0, 0}}, {B::FootR, {25, 0, 0}},
                   {B::UpperArmL, {35, 0, -ArmOut}}, {B::LowerArmL, {-80, 0, 0}},
                   {B::UpperArmR, {-40, 0, ArmOut}}, {B::LowerArmR, {-90, 0, 0}}}, {0, -0.04f, 0}},
              {0, {{B::Spine, {12, 0, 0}}, {B::UpperLegL, {8, 0, 0}}, {B::LowerLegL, {30, 0, 0}},
                   {B::UpperLegR, {-52, 0, 0}}, {B::LowerLegR, {110, 0, 0}},
                   {B::UpperArmL, {0, 0, -ArmOut}}, {B::LowerArmL, {-85, 0, 0}},
                   {B::UpperArmR, {0, 0, ArmOut}}, {B::LowerArmR, {-85, 0, 0}}}, {0, 0.04f, 0}});
    // Whistle at the mouth with the left hand, the right arm raised high.
    const Key signal{0.25f, {{B::Head, {-6, 0, 0}}, {B::UpperArmR, {-165, 0, 12}}, {B::LowerArmR, {-5, 0, 0}},
                             {B::UpperArmL, {-55, 0, 35}}, {B::LowerArmL, {-115, 0, 0}}}, {}};
    // The signal stands from 0.25 to 1.6, which is most of the clip, then the arms return to the
    // sides by 2.0.
    Key held = signal;
    held.time = 1.6f;
    Add(FigureClips::Whistle, 2.0f, false, {Stand(0), signal, held, Stand(2.0f)});
}

}  // namespace

// No clip above exists until this has run. The flag lets several callers ask for it while the
// clips are registered once.
void FigureClips::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    AddLocomotion();
    AddTackles();
    // The arguments are length, back-swing, knee bend, follow-through and lean. The shot is larger
    // in all of them than the pass, yet both meet the ball at 0.2 s, so whatever releases the ball
    // can use one delay.
    AddKick(Pass, 0.55f, 35, 70, 50, 5);
    AddKick(Shoot, 0.6f, 55, 100, 85, 10);
    AddHandling();
    AddDives();
    AddMoods();
    AddWarmups();
    AddReferee();
}

}  // namespace Varnel::Dorvalo
