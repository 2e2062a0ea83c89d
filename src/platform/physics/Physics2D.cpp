/*
 * Keeps the boxes that joined and the pairs that overlap now, and reports what changed at each
 * step. A step brings the pair list up to date first and calls the listeners afterwards. A box
 * being destroyed goes through Forget instead, which reports its ends at once rather than at the
 * next step.
 */
#include "platform/physics/Physics2D.h"

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/OverlapListener.h"

#include <algorithm>

namespace platform {
namespace {

bool Live(const BoxCollider2D *box)
{
	// A box failing one of these tests counts as gone, so switching it off ends its overlaps at
	// the next step.
	return box && box->Started() && box->Enabled() && box->gameObject().ActiveInHierarchy();
}

void Tell(BoxCollider2D &mine, BoxCollider2D &other, bool begin)
{
	// A copy: a listener may add or remove components.
	auto components = mine.gameObject().Components();
	for(const auto &component : components)
		if(auto *listener = ComponentType::Cast<OverlapListener>(*component); listener && !component->IsDestroyed()) {
			if(begin)
				listener->OnOverlapBegin(mine, other);
			else
				listener->OnOverlapEnd(mine, other);
		}
}

} // namespace

void Physics2D::Step(Engine &)
{
	std::erase_if(this->boxes, [](const Ref<BoxCollider2D> &box) { return !box; });
	std::vector<BoxCollider2D *> boxes;
	for(const auto &box : this->boxes)
		if(Live(box.Get()))
			boxes.push_back(box.Get());
	std::vector<Bounds2D> bounds;
	bounds.reserve(boxes.size());
	for(const BoxCollider2D *box : boxes)
		bounds.push_back(box->Bounds());

	auto known = [this](const BoxCollider2D *a, const BoxCollider2D *b) {
		return std::any_of(overlaps.begin(), overlaps.end(), [&](const Pair &pair) {
			// A pair matches either way round, whichever box was stored first.
			return (pair.rawA == a && pair.rawB == b) || (pair.rawA == b && pair.rawB == a);
		});
	};

	// Ends first: pairs whose boxes went away or apart.
	std::vector<Pair> ended;
	std::erase_if(overlaps, [&](const Pair &pair) {
		BoxCollider2D *a = pair.a.Get();
		BoxCollider2D *b = pair.b.Get();
		bool still = Live(a) && Live(b) && a->Bounds().Overlaps(b->Bounds());
		if(!still)
			ended.push_back(pair);
		return !still;
	});
	// The calls go through separate lists because a listener may cause Forget to edit `overlaps`
	// meanwhile.
	std::vector<Pair> begun;
	// Starting j after i checks each pair once and never a box against itself: three boxes take
	// three checks.
	for(std::size_t i = 0; i < boxes.size(); ++i)
		for(std::size_t j = i + 1; j < boxes.size(); ++j)
			if(bounds[i].Overlaps(bounds[j]) && !known(boxes[i], boxes[j])) {
				Pair pair{boxes[i], boxes[j], boxes[i], boxes[j]};
				overlaps.push_back(pair);
				begun.push_back(pair);
			}

	for(const Pair &pair : ended) {
		BoxCollider2D *a = pair.a.Get();
		BoxCollider2D *b = pair.b.Get();
		// A reference may have become null since the pair was gathered, for instance through an
		// earlier listener.
		if(a && b) {
			Tell(*a, *b, false);
			Tell(*b, *a, false);
		}
	}
	for(const Pair &pair : begun) {
		BoxCollider2D *a = pair.a.Get();
		BoxCollider2D *b = pair.b.Get();
		if(a && b) {
			Tell(*a, *b, true);
			Tell(*b, *a, true);
		}
	}
}

} // namespace platform

namespace platform {

void Physics2D::Join(BoxCollider2D &box)
{
	boxes.emplace_back(&box);
}

void Physics2D::Forget(BoxCollider2D &box)
{
	std::vector<Pair> ended;
	std::erase_if(overlaps, [&](const Pair &pair) {
		// Raw addresses identify the box whatever its references still return. Removing its pairs
		// before telling anyone keeps the next step from reporting the same ends again.
		bool mine = pair.rawA == &box || pair.rawB == &box;
		if(mine)
			ended.push_back(pair);
		return mine;
	});
	for(const Pair &pair : ended) {
		BoxCollider2D *other = pair.rawA == &box ? pair.b.Get() : pair.a.Get();
		if(other) {
			Tell(box, *other, false);
			Tell(*other, box, false);
		}
	}
}

} // namespace platform
