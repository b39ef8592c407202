// A browser whose WebAssembly lacks some of its later features ('tail-call', 'exceptions'),
// simulated in the page as such a browser behaves: WebAssembly.validate says false for a module
// that uses one, and compiling or instantiating it fails with a CompileError, however the page
// goes about it. Which features a module uses is read from its code: every instruction of every
// function is decoded, as a browser's validator does. Run in the page before its scripts
// (page.evaluateOnNewDocument(withoutWasmFeatures, ['tail-call'])); window.wasmRefused counts
// the modules refused.
export function withoutWasmFeatures(missing) {
  const FEATURES = {
    'tail-call': [0x12, 0x13, 0x15],                   // return_call, return_call_indirect, return_call_ref
    'exceptions': [0x06, 0x07, 0x08, 0x09, 0x18, 0x19],  // try, catch, throw, rethrow, delegate, catch_all
  };

  // The features of FEATURES that the module's code uses.
  function featuresUsed(bytes) {
    const used = new Set();
    let p = 8;
    const u32 = () => {
      let value = 0, scale = 1, byte;
      do {
        byte = bytes[p++];
        value += (byte & 0x7f) * scale;
        scale *= 128;
      } while (byte & 0x80);
      return value;
    };
    const skipSigned = () => {
      while (bytes[p++] & 0x80);
    };
    const memarg = () => { u32(); u32(); };
    const blockType = () => {
      const b = bytes[p];
      if (b === 0x40 || (b >= 0x6f && b <= 0x7f) || b === 0x7b) ++p;
      else skipSigned();
    };
    const prefixed = {
      0xfc: (sub) => {
        if (sub === 8) { u32(); ++p; } else if (sub === 10) p += 2; else if (sub === 11) ++p;
        else if (sub === 12 || sub === 14) { u32(); u32(); } else if (sub === 9 || sub === 13 || sub >= 15) u32();
      },
      0xfd: (sub) => {
        if (sub <= 11 || sub === 92 || sub === 93) memarg();
        else if (sub === 12 || sub === 13) p += 16;
        else if (sub >= 21 && sub <= 34) ++p;
        else if (sub >= 84 && sub <= 91) { memarg(); ++p; }
      },
      0xfe: (sub) => { if (sub === 3) ++p; else memarg(); },
    };
    const instruction = (op) => {
      for (const [feature, ops] of Object.entries(FEATURES)) if (ops.includes(op)) used.add(feature);
      if (op === 0x02 || op === 0x03 || op === 0x04 || op === 0x06) blockType();
      else if ([0x07, 0x08, 0x09, 0x0c, 0x0d, 0x10, 0x12, 0x14, 0x15, 0x18, 0x25, 0x26, 0x3f, 0x40, 0xd2].includes(op) ||
               (op >= 0x20 && op <= 0x24)) u32();
      else if (op === 0x0e) { for (let n = u32() + 1; n > 0; --n) u32(); }
      else if (op === 0x11 || op === 0x13) { u32(); u32(); }
      else if (op === 0x1c) p += u32();
      else if (op >= 0x28 && op <= 0x3e) memarg();
      else if (op === 0x41 || op === 0x42) skipSigned();
      else if (op === 0x43) p += 4;
      else if (op === 0x44) p += 8;
      else if (op === 0xd0) ++p;
      else if (prefixed[op]) prefixed[op](u32());
    };
    while (p < bytes.length) {
      const id = bytes[p++];
      const end = u32() + p;
      if (id === 10) {
        for (let functions = u32(); functions > 0; --functions) {
          const bodyEnd = u32() + p;
          for (let groups = u32(); groups > 0; --groups) { u32(); ++p; }
          while (p < bodyEnd) instruction(bytes[p++]);
        }
      }
      p = end;
    }
    return [...used];
  }

  const real = WebAssembly;
  const RealModule = real.Module;
  const bytesOf = (source) => source instanceof ArrayBuffer ? new Uint8Array(source)
    : ArrayBuffer.isView(source) ? new Uint8Array(source.buffer, source.byteOffset, source.byteLength) : null;
  // The CompileError such a browser gives, or null for a module it takes.
  const refusal = (source) => {
    const bytes = bytesOf(source);
    const lacking = bytes ? featuresUsed(bytes).filter((feature) => missing.includes(feature)) : [];
    if (!lacking.length) return null;
    window.wasmRefused = (window.wasmRefused || 0) + 1;
    return new real.CompileError(`WebAssembly.Module(): this browser has no WebAssembly ${lacking.join(', ')}`);
  };
  const validate = real.validate, compile = real.compile, instantiate = real.instantiate;
  real.validate = (source, ...rest) => !refusal(source) && validate.call(real, source, ...rest);
  real.compile = (source, ...rest) => {
    const error = refusal(source);
    return error ? Promise.reject(error) : compile.call(real, source, ...rest);
  };
  real.instantiate = (source, ...rest) => {
    const error = source instanceof RealModule ? null : refusal(source);
    return error ? Promise.reject(error) : instantiate.call(real, source, ...rest);
  };
  real.compileStreaming = (response) => Promise.resolve(response).then((r) => r.arrayBuffer()).then((b) => real.compile(b));
  real.instantiateStreaming = (response, imports) =>
    Promise.resolve(response).then((r) => r.arrayBuffer()).then((b) => real.instantiate(b, imports));
  real.Module = class extends RealModule {
    constructor(source, ...rest) {
      const error = refusal(source);
      if (error) throw error;
      super(source, ...rest);
    }
  };
  window.wasmFeaturesUsed = (bytes) => featuresUsed(new Uint8Array(bytes));
}
