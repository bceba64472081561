/*
 * Shows pictures painted on the worker thread next to counts of the frame events. Studio orders a
 * picture, the worker fills a shared image, and the callback moves it into the texture on the main
 * thread and orders the next. So only one picture is on order at a time, and the frames go on
 * meanwhile.
 */
#include "content/noise.h"
#include "platform/debug_gui.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "workshop/scheduling/job_scheduler.h"
#include "workshop/scheduling/proxy_update.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

constexpr int kSide = 384;

Image PaintRidges(float time) {
    Image image(kSide, kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        // Pixels run row by row: with a side of 384, index 385 is column 1 of row 1. Time is added
        // to both coordinates, which shifts the pattern by 24 pixels a second along each axis.
        const float ridge = RidgedNoise(Vector2(i % kSide, i / kSide) / 120.0f + 0.2f * time, 5, 1);
        image.pixels[i] = Pack(Lerp(Color::Hex(0x12304d), Color::Hex(0xffd79a), Square(ridge)));
    }
    return image;
}

/// Has the worker paint one picture after another, and counts the calls that the events bring.
class Studio : public BehaviourProxyUpdate {
public:
    void Start() override { OrderPicture(); }
    void _Frame() override { ++frames; }
    void _PhysicsStep() override { ++steps; }
    void _AfterFrame() override { ++afterFrames; }

    void OnGUI() override {
        DebugGui::Window("Scheduler", {0, 0}, [this] {
            DebugGui::Picture(picture, Vector2(kSide));
            DebugGui::Label(fmt::format("Pictures from the worker: {}", pictures));
            DebugGui::Label(
                fmt::format("{} frames, {} steps, {} after-frames", frames, steps, afterFrames));
            if (DebugGui::Button("Add a job that fails")) {
                ThreadUtils::JobScheduler::Instance().AddJob(
                    [] { throw std::runtime_error("failed as asked"); });
            }
        });
    }

private:
    void OrderPicture() {
        // The work and the callback share this image but never use it at once, as the callback
        // runs only after the work has ended.
        const auto image = std::make_shared<Image>();
        ThreadUtils::JobScheduler::Instance().AddJob(
            [image, time = static_cast<float>(Time::Now())] { *image = PaintRidges(time); },
            [image, studio = Handle<Studio>(this)](ThreadUtils::Job&) {
                // The studio may have been destroyed while its picture was being painted. The
                // chain of orders then ends.
                if (!studio) return;
                studio->picture.Edit() = std::move(*image);
                ++studio->pictures;
                studio->OrderPicture();
            });
    }

    Texture picture{Image(kSide, kSide)};
    int pictures = 0;
    int frames = 0;
    int steps = 0;
    int afterFrames = 0;
};

const WorkshopScene kScene("scheduler", "Pictures from the worker thread, and the frame events",
                           [](Node& scene) { scene.AddChild("Studio").AddComponent<Studio>(); });

}  // namespace
}  // namespace quib
