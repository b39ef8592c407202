// Web Audio for the game's mixer (WebAudioMixer): clips as audio buffers, one gain a voice,
// streamed voices as a queue of short buffers played back to back. The context starts
// suspended; the player's first gesture on the page resumes it, as browsers demand.
mergeInto(LibraryManager.library, {
  $AqAudio: {
    context: null,
    clips: null,
    voices: null,
    gestures: ['pointerdown', 'mousedown', 'keydown', 'touchend'],
    held: false,
    heldRunning: false,
    resume: function() {
      if (AqAudio.context && !AqAudio.held && AqAudio.context.state !== 'running') AqAudio.context.resume();
    },
    // Interleaved float samples from the game's memory as an audio buffer.
    buffer: function(samples, frames, channels, rate) {
      const buffer = AqAudio.context.createBuffer(channels, frames, rate);
      const first = samples >> 2;
      for (let c = 0; c < channels; ++c) {
        const out = buffer.getChannelData(c);
        for (let f = 0; f < frames; ++f) out[f] = HEAPF32[first + f * channels + c];
      }
      return buffer;
    },
    voice: function(id, volume) {
      const gain = AqAudio.context.createGain();
      gain.gain.value = volume;
      gain.connect(AqAudio.context.destination);
      const voice = {gain, nodes: [], next: 0};
      AqAudio.voices.set(id, voice);
      return voice;
    },
    source: function(buffer, output) {
      const node = AqAudio.context.createBufferSource();
      node.buffer = buffer;
      node.connect(output);
      return node;
    },
  },

  aq_audio_open__deps: ['$AqAudio'],
  aq_audio_open: function() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    AqAudio.context = new Context();
    AqAudio.clips = new Map();
    AqAudio.voices = new Map();
    AqAudio.gestures.forEach((name) => window.addEventListener(name, AqAudio.resume, true));
    // For the page (and its test): whether sound runs, and how many voices sound.
    Module['aqueductAudio'] = {
      state: function() { return AqAudio.context ? AqAudio.context.state : 'closed'; },
      voices: function() { return AqAudio.voices ? AqAudio.voices.size : 0; },
    };
    return 1;
  },

  aq_audio_close__deps: ['$AqAudio'],
  aq_audio_close: function() {
    AqAudio.gestures.forEach((name) => window.removeEventListener(name, AqAudio.resume, true));
    AqAudio.voices.clear();
    AqAudio.clips.clear();
    AqAudio.context.close();
    AqAudio.context = null;
  },

  aq_audio_running__deps: ['$AqAudio'],
  aq_audio_running: function() {
    return AqAudio.context.state === 'running' ? 1 : 0;
  },

  // Held, the context is suspended (everything stops where it is); let go, it runs again if it
  // ran before. A gesture while held does not start it.
  aq_audio_hold__deps: ['$AqAudio'],
  aq_audio_hold: function(hold) {
    const context = AqAudio.context;
    if (!context || !!hold === AqAudio.held) return;
    AqAudio.held = !!hold;
    if (AqAudio.held) {
      AqAudio.heldRunning = context.state === 'running';
      context.suspend();
    } else if (AqAudio.heldRunning) {
      context.resume();
    }
  },

  aq_audio_clip__deps: ['$AqAudio'],
  aq_audio_clip: function(id, samples, frames, channels, rate) {
    AqAudio.clips.set(id, AqAudio.buffer(samples, frames, channels, rate));
  },

  aq_audio_drop_clip__deps: ['$AqAudio'],
  aq_audio_drop_clip: function(id) {
    AqAudio.clips.delete(id);
  },

  aq_audio_play__deps: ['$AqAudio'],
  aq_audio_play: function(id, clip, loop, volume) {
    const voice = AqAudio.voice(id, volume);
    const node = AqAudio.source(AqAudio.clips.get(clip), voice.gain);
    node.loop = !!loop;
    node.start();
    voice.nodes.push(node);
  },

  aq_audio_stream__deps: ['$AqAudio'],
  aq_audio_stream: function(id, volume) {
    AqAudio.voice(id, volume);
  },

  // Seconds of the stream that are queued and not yet heard.
  aq_audio_queued__deps: ['$AqAudio'],
  aq_audio_queued: function(id) {
    const voice = AqAudio.voices.get(id);
    return voice ? Math.max(0, voice.next - AqAudio.context.currentTime) : 0;
  },

  aq_audio_push__deps: ['$AqAudio'],
  aq_audio_push: function(id, samples, frames, channels, rate) {
    const voice = AqAudio.voices.get(id);
    if (!voice || frames <= 0) return;
    const buffer = AqAudio.buffer(samples, frames, channels, rate);
    const node = AqAudio.source(buffer, voice.gain);
    const at = Math.max(voice.next, AqAudio.context.currentTime);
    node.onended = () => {
      const at = voice.nodes.indexOf(node);
      if (at >= 0) voice.nodes.splice(at, 1);
    };
    node.start(at);
    voice.nodes.push(node);
    voice.next = at + buffer.duration;
  },

  aq_audio_volume__deps: ['$AqAudio'],
  aq_audio_volume: function(id, volume) {
    const voice = AqAudio.voices.get(id);
    if (voice) voice.gain.gain.value = volume;
  },

  aq_audio_stop__deps: ['$AqAudio'],
  aq_audio_stop: function(id) {
    const voice = AqAudio.voices.get(id);
    if (!voice) return;
    voice.nodes.forEach((node) => {
      node.onended = null;
      node.stop();
    });
    voice.gain.disconnect();
    AqAudio.voices.delete(id);
  },

  aq_audio_shot__deps: ['$AqAudio'],
  aq_audio_shot: function(clip, volume) {
    const gain = AqAudio.context.createGain();
    gain.gain.value = volume;
    gain.connect(AqAudio.context.destination);
    const node = AqAudio.source(AqAudio.clips.get(clip), gain);
    node.onended = () => gain.disconnect();
    node.start();
  },
});
