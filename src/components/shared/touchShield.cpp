/*
 * Covers the visible area of the front layer with a transparent, touch-swallowing rectangle whose
 * life hangs on a task. The owner adopts that task, and cancelling it removes the rectangle.
 */
#include "components/shared/touchShield.h"

namespace vindolo {

namespace {
class Shield : public Rect {
public:
    explicit Shield(Group &parent) : Rect(parent, parent.device().visibleArea(), transparent)
    {
        setSwallowsTouches(true);
        task->shield = this;
    }

    struct Removal : Task {
        Ref<Node> shield;
        void onCancel() override
        {
            // The node may already have gone by itself.
            if (shield)
                shield->remove();
        }
    };
    const std::shared_ptr<Removal> task = std::make_shared<Removal>();
};
} // namespace

Handle shieldTouches(Ui &ui, Owner &owner)
{
    return owner.adopt(ui.extension.frontLayer().add<Shield>().task);
}

} // namespace vindolo
