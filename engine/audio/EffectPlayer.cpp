/*
 * Holds named sounds and mixes the playing ones into the music buffer. Play logs the request,
 * finds or composes the samples and puts them in a voice; MixInto advances each sounding voice and
 * frees it at its end. One mutex guards the sounds, voices and log, while the composer runs
 * outside it. Samples are shared and constant, so a voice keeps its own alive when its sound is
 * replaced.
 */
#include "engine/audio/EffectPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
// Keeps a loud moment (music, a win and a star together) from clipping harshly: unchanged up to
// 0.8, then bending smoothly towards 1.
float Soften(float value)
{
    constexpr float KNEE = 0.8f;
    const float size = std::fabs(value);
    if (size <= KNEE)
        return value;
    // The excess is scaled so that 1.0 gives over = 1 and bends to 0.9; larger sums approach 1
    // without passing it.
    const float over = (size - KNEE) / (1 - KNEE);
    const float bent = KNEE + (1 - KNEE) * over / (1 + over);
    return std::copysign(std::min(bent, 1.0f), value);
}
} // namespace

EffectPlayer& EffectPlayer::Instance()
{
    static EffectPlayer player;
    return player;
}

void EffectPlayer::Register(const std::string& name, std::vector<float> samples)
{
    auto shared = std::make_shared<const std::vector<float>>(std::move(samples));
    std::lock_guard lock(mutex);
    Keep(name, std::move(shared));
}

// A name occurs once in the list: a known one gets its new samples in place.
void EffectPlayer::Keep(const std::string& name, Samples samples)
{
    for (Sound& sound : sounds)
        if (sound.name == name)
        {
            sound.samples = std::move(samples);
            return;
        }
    sounds.push_back({name, std::move(samples)});
}

bool EffectPlayer::Has(const std::string& name) const
{
    std::lock_guard lock(mutex);
    return Find(name) != nullptr;
}

EffectPlayer::Samples EffectPlayer::Find(const std::string& name) const
{
    auto sound =
        std::find_if(sounds.begin(), sounds.end(), [&](const Sound& each) { return each.name == name; });
    return sound == sounds.end() ? nullptr : sound->samples;
}

void EffectPlayer::SetComposer(Composer value)
{
    composer = std::move(value);
}

EffectPlayer::Samples EffectPlayer::Compose(const std::string& name)
{
    // Outside the lock: composing takes a while, and the device's callback must not wait for it.
    auto samples = std::make_shared<const std::vector<float>>(composer(name));
    std::lock_guard lock(mutex);
    // An empty result is kept too, so Find returns a non-null pointer next time and an unknown
    // name is not composed again.
    Keep(name, samples);
    return samples;
}

void EffectPlayer::Play(const std::string& name)
{
    if (!enabled)
        return;
    Samples samples;
    {
        // The lock ends with this block, because Compose takes the same non-recursive mutex.
        std::lock_guard lock(mutex);
        ++requests;
        if (log.size() >= LOG_LIMIT)
            log.erase(log.begin());
        log.push_back(name);
        samples = Find(name);
    }
    if (!samples && audible && composer)
        samples = Compose(name);
    if (!samples || samples->empty())
        return;
    std::lock_guard lock(mutex);
    // A voice without samples is free. With all of them busy, the smallest request number marks
    // the oldest.
    auto voice = std::find_if(voices.begin(), voices.end(), [](const Voice& each) { return !each.samples; });
    if (voice == voices.end())
        voice = std::min_element(voices.begin(), voices.end(),
                                 [](const Voice& a, const Voice& b) { return a.started < b.started; });
    *voice = Voice{std::move(samples), 0, requests};
}

void EffectPlayer::StopAll()
{
    std::lock_guard lock(mutex);
    for (Voice& voice : voices)
        voice = Voice{};
}

void EffectPlayer::SetEnabled(bool value)
{
    enabled = value;
    if (!value)
        StopAll();
}

std::vector<std::string> EffectPlayer::Take()
{
    std::lock_guard lock(mutex);
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
}

void EffectPlayer::MixInto(float* out, int frames)
{
    if (!out || frames <= 0)
        return;
    const float gain = volume;
    {
        std::lock_guard lock(mutex);
        for (Voice& voice : voices)
        {
            if (!voice.samples)
                continue;
            const std::vector<float>& samples = *voice.samples;
            // Play refuses empty sounds and finished voices are reset below, so the position stays
            // under the size and the subtraction cannot wrap.
            const std::size_t count =
                std::min<std::size_t>(static_cast<std::size_t>(frames), samples.size() - voice.at);
            for (std::size_t i = 0; i < count; ++i)
            {
                const float value = samples[voice.at + i] * gain;
                out[2 * i] += value;
                out[2 * i + 1] += value;
            }
            voice.at += count;
            if (voice.at >= samples.size())
                voice = Voice{};
        }
    }
    // Runs over the whole buffer even with no voice sounding, so loud music alone is bent as well.
    for (long i = 0; i < static_cast<long>(frames) * 2; ++i)
        out[i] = Soften(out[i]);
}

} // namespace engine
