/*
 * Keeps event instances by id and plays each as the backend voice of the same id. Start picks a
 * sound, builds a voice and hands it to the backend; a loop whose sound is not ready goes into
 * `waiting`, which Update retries every frame. Released instances stay in the map until their
 * voice is silent and are cleared when another instance is created. Instances point into the
 * current project's events, so changing the project discards them all.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Begins on a null backend, so the other methods can use `backend` without checking it.
AudioSystem::AudioSystem(Random &random)
	: random(random), backend(std::make_unique<NullAudioBackend>()), generation(std::make_shared<const int>(0))
{
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Open(const std::filesystem::path &projectFile, const DeviceOpener &device)
{
	Open(AudioProject::Load(projectFile), device);
}

void AudioSystem::Open(AudioProject newProject, const DeviceOpener &openDevice)
{
	// Comes before the backend changes, so the old instances are stopped and released on the
	// backend that was playing them.
	SetProject(std::move(newProject));
	if(!openDevice) {
		SetBackend(std::make_unique<NullAudioBackend>());
		return;
	}
	std::string problem;
	if(auto device = openDevice(problem))
		SetBackend(std::move(device));
	else {
		Log::Warning("No sound: the audio device could not be opened (" + problem + "); the game carries on silently.");
		SetBackend(std::make_unique<NullAudioBackend>());
	}
	PrepareSounds();
}

void AudioSystem::PrepareSounds()
{
	// Sounds of one-shot events are offered first, then those of loops. A one-shot that is not
	// ready is skipped by Start, while a loop can wait for its sound.
	for(bool loops : {false, true})
		for(const auto &event : project.Events())
			if(event.loop == loops)
				for(const auto &sound : event.sounds)
					backend->Prepare(sound, project.RecipeFile(sound));
}

void AudioSystem::Update()
{
	backend->Update();
	for(auto it = waiting.begin(); it != waiting.end();) {
		const Instance *instance = Find(*it);
		// The voice is built anew on each try, so it carries the current group volume but keeps
		// the sound chosen at Start. Any answer but NotReady ends the wait, Silent included.
		if(instance && backend->Play(VoiceOf(*it, *instance)) == PlayResult::NotReady)
			++it;
		else
			it = waiting.erase(it);
	}
}

void AudioSystem::SetProject(AudioProject newProject)
{
	for(const auto &[id, instance] : instances)
		if(backend->IsPlaying(id))
			backend->Stop(id, 0);
	for(const auto &[id, instance] : instances)
		backend->Release(id);
	// Must happen before `project` is replaced, because each instance holds a pointer to one of
	// its events. nextId is not reset, so an old id never finds a new instance.
	instances.clear();
	released.clear();
	waiting.clear();
	project = std::move(newProject);
	generation = std::make_shared<const int>(0);
	// try_emplace leaves known groups alone, so a level already set survives a change of project;
	// new groups begin at full volume.
	for(const auto &vca : project.Vcas())
		vcaVolumes.try_emplace(vca, 1.0f);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> newBackend)
{
	if(!newBackend)
		newBackend = std::make_unique<NullAudioBackend>();
	for(const auto &[id, instance] : instances)
		if(backend->IsPlaying(id))
			backend->Stop(id, 0);
	backend = std::move(newBackend);
	// Instances still held survive the change, silent until started again. Released ones were only
	// waiting for their voice to end, and that voice went with the old backend.
	for(int id : released)
		instances.erase(id);
	released.clear();
	waiting.clear();
}

NullAudioBackend *AudioSystem::Journal()
{
	return dynamic_cast<NullAudioBackend *>(backend.get());
}

EventInstance AudioSystem::CreateInstance(std::string_view eventPath)
{
	const EventDescription *event = project.FindEvent(eventPath);
	if(!event) {
		Log::Error("The audio project has no event \"" + std::string(eventPath) + "\".");
		return {};
	}
	PurgeReleased();
	int id = nextId++;
	Instance &instance = instances[id];
	instance.event = event;
	for(const auto &parameter : event->parameters)
		instance.parameters[parameter.name] = parameter.defaultValue;
	return EventInstance(this, generation, id);
}

void AudioSystem::StopBus(std::string_view busPath, StopMode mode)
{
	if(!project.HasBus(busPath)) {
		// `reported` remembers the name, so a call repeated every frame logs once.
		if(reported.insert(std::string(busPath)).second)
			Log::Error("The audio project has no bus \"" + std::string(busPath) + "\".");
		return;
	}
	// Stop changes `waiting` but not `instances`, so this loop's iterators stay valid.
	for(const auto &[id, instance] : instances)
		if(AudioProject::BusContains(busPath, instance.event->bus))
			Stop(id, mode);
}

void AudioSystem::SetVcaVolume(std::string_view vcaPath, float volume)
{
	auto found = vcaVolumes.find(vcaPath);
	if(found == vcaVolumes.end()) {
		if(reported.insert(std::string(vcaPath)).second)
			Log::Error("The audio project has no volume group \"" + std::string(vcaPath) + "\".");
		return;
	}
	// 1.4 becomes 1 and -0.2 becomes 0; NaN and infinities count as full volume.
	volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
	if(found->second == volume)
		return;
	found->second = volume;
	backend->GroupVolumeSet(found->first, volume);
	for(const auto &[id, instance] : instances)
		if(instance.event->vca == vcaPath)
			backend->SetVolume(id, VolumeOf(*instance.event));
}

float AudioSystem::VcaVolume(std::string_view vcaPath) const
{
	auto found = vcaVolumes.find(vcaPath);
	return found == vcaVolumes.end() ? 0 : found->second;
}

AudioSystem::Instance *AudioSystem::Find(int id)
{
	auto found = instances.find(id);
	return found == instances.end() ? nullptr : &found->second;
}

const AudioSystem::Instance *AudioSystem::Find(int id) const
{
	auto found = instances.find(id);
	return found == instances.end() ? nullptr : &found->second;
}

float AudioSystem::VolumeOf(const EventDescription &event) const
{
	// An event of volume 0.8 in a group at 0.5 sounds at 0.4.
	return event.volume * (event.vca.empty() ? 1.0f : VcaVolume(event.vca));
}

Voice AudioSystem::VoiceOf(int id, const Instance &instance) const
{
	const auto &event = *instance.event;
	Voice voice;
	voice.id = id;
	voice.eventPath = event.path;
	voice.sound = event.sounds[instance.sound];
	voice.recipe = project.RecipeFile(voice.sound);
	voice.loop = event.loop;
	voice.volume = VolumeOf(event);
	return voice;
}

std::size_t AudioSystem::SelectedSound(const Instance &instance)
{
	const auto &event = *instance.event;
	if(event.sounds.size() < 2)
		return 0;
	if(event.selector.empty())
		return static_cast<std::size_t>(random.Range(0, static_cast<int>(event.sounds.size())));
	const auto *parameter = event.FindParameter(event.selector);
	// The selector must name one of the event's parameters. With a minimum of 1, a value of 2.6
	// gives 1.6, rounded to index 2; an event with only two sounds then uses its last, index 1.
	float steps = std::round(instance.parameters.at(event.selector) - parameter->minimum);
	return std::min(static_cast<std::size_t>(std::max(0.0f, steps)), event.sounds.size() - 1);
}

void AudioSystem::Start(int id)
{
	Instance *instance = Find(id);
	if(!instance || instance->event->sounds.empty())
		return;
	// Chosen on every start, so an event without a selector draws at random again each time.
	instance->sound = SelectedSound(*instance);
	Voice voice = VoiceOf(id, *instance);
	waiting.erase(id);
	if(backend->Play(voice) != PlayResult::NotReady)
		return;
	// Only a loop waits, since it still makes sense when it begins late; a one-shot is dropped and
	// logged once per sound.
	if(voice.loop)
		waiting.insert(id);
	else if(reported.insert("not ready#" + voice.sound).second)
		Log::Plain("The sound '" + voice.sound + "' was not ready yet, so \"" + voice.eventPath
			+ "\" was skipped this time.");
}

void AudioSystem::Stop(int id, StopMode mode)
{
	// A start still waiting is called off; what sounds meanwhile stops too.
	waiting.erase(id);
	const Instance *instance = Find(id);
	if(!instance || !backend->IsPlaying(id))
		return;
	backend->Stop(id, mode == StopMode::AllowFadeOut ? instance->event->fadeOut : 0.0f);
}

bool AudioSystem::IsPlaying(int id) const
{
	// A waiting loop counts as playing, so a selector change reaches it before it has sounded.
	return Find(id) && (waiting.contains(id) || backend->IsPlaying(id));
}

void AudioSystem::SetParameter(int id, const std::string &name, float value)
{
	Instance *instance = Find(id);
	if(!instance)
		return;
	const auto *parameter = instance->event->FindParameter(name);
	if(!parameter) {
		if(reported.insert(instance->event->path + "#" + name).second)
			Log::Error("The audio event \"" + instance->event->path + "\" has no parameter \"" + name + "\".");
		return;
	}
	// Must come before the clamp, which would let NaN through.
	if(!std::isfinite(value))
		value = parameter->defaultValue;
	value = std::clamp(value, parameter->minimum, parameter->maximum);
	instance->parameters[name] = value;
	backend->ParameterSet(instance->event->path, name, value);

	// A selector change swaps the sound of a playing instance at once.
	if(name == instance->event->selector && IsPlaying(id)) {
		// Compared by index, so moving a selector with minimum 0 from 1.2 to 1.4 stays on sound 1
		// and does not restart it.
		std::size_t chosen = SelectedSound(*instance);
		if(chosen != instance->sound) {
			instance->sound = chosen;
			Start(id);
		}
	}
}

float AudioSystem::GetParameter(int id, const std::string &name) const
{
	const Instance *instance = Find(id);
	if(!instance)
		return 0;
	auto found = instance->parameters.find(name);
	return found == instance->parameters.end() ? 0 : found->second;
}

void AudioSystem::Release(int id)
{
	if(!Find(id))
		return;
	// The voice may finish sounding, so the instance is only marked here and PurgeReleased erases
	// it later. A loop still waiting will not start any more.
	released.insert(id);
	waiting.erase(id);
}

void AudioSystem::PurgeReleased()
{
	for(auto it = released.begin(); it != released.end();) {
		if(backend->IsPlaying(*it)) {
			++it;
			continue;
		}
		// The backend is told before the id is forgotten, so it can give up what it held for the
		// voice.
		backend->Release(*it);
		instances.erase(*it);
		it = released.erase(it);
	}
}

} // namespace platform
