// The game's icon, drawn here rather than kept as a picture: a board tile of the meadow under a
// blue sky, with two corner channels of wood on it, one of them carrying water. Shapes are
// measured in a unit square (y down) and each pixel is sampled 4 x 4 times for smooth edges.
const SKY_TOP = [159, 208, 240];
const SKY_BOTTOM = [90, 159, 214];
const TILE = [120, 176, 74];
const TILE_RIM = [86, 134, 52];
const WOOD = [168, 112, 58];
const WOOD_EDGE = [110, 69, 34];
const DRY_FLOOR = [201, 154, 98];
const WATER = [61, 155, 224];
const WATER_SHINE = [143, 208, 255];
const SAMPLES = 4;

function roundedBox(x, y, centre, half, radius) {
  const qx = Math.abs(x - centre) - half + radius;
  const qy = Math.abs(y - centre) - half + radius;
  return Math.hypot(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - radius;
}

// A band of the given half width along a circle about (cx, cy).
function ring(x, y, cx, cy, radius, halfWidth) {
  return Math.abs(Math.hypot(x - cx, y - cy) - radius) - halfWidth;
}

// The colour at a point, or null outside the icon. `frame` is the icon's own outline (a rounded
// square, or none for a full-bleed icon the platform masks), `inset` how far the tile stands in.
function colourAt(x, y, frame, inset) {
  if (frame && roundedBox(x, y, 0.5, 0.5, frame) > 0) return null;
  const lo = inset, hi = 1 - inset, half = 0.5 - inset, mid = 0.5;
  const sky = SKY_TOP.map((top, i) => top + (SKY_BOTTOM[i] - top) * y);
  const tile = roundedBox(x, y, mid, half, half * 0.22);
  if (tile > 0) return sky;
  if (tile > -half * 0.06) return TILE_RIM;
  // Each elbow turns about a corner of the tile, half the tile's side out.
  const radius = half, wood = half * 0.3, floor = half * 0.2;
  const wet = ring(x, y, lo, hi, radius, 0);
  const dry = ring(x, y, hi, lo, radius, 0);
  if (wet < wood) {
    if (wet > floor) return WOOD_EDGE;
    if (wet > floor * 0.85) return WOOD;
    const shine = Math.abs(Math.hypot(x - lo, y - hi) - radius * 0.9);
    return shine < half * 0.025 ? WATER_SHINE : WATER;
  }
  if (dry < wood) return dry > floor ? WOOD_EDGE : dry > floor * 0.85 ? WOOD : DRY_FLOOR;
  return TILE;
}

// RGBA pixels of a square icon `size` pixels wide.
export function paintIcon(size, {fullBleed}) {
  const frame = fullBleed ? 0 : 0.18;
  const inset = fullBleed ? 0.22 : 0.15;  // a masked icon keeps its picture in the middle
  const pixels = new Uint8Array(size * size * 4);
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0, 0];
      for (let sy = 0; sy < SAMPLES; ++sy) {
        for (let sx = 0; sx < SAMPLES; ++sx) {
          const colour = colourAt((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size, frame, inset);
          if (!colour) continue;
          for (let i = 0; i < 3; ++i) sum[i] += colour[i];
          sum[3] += 1;
        }
      }
      const at = (py * size + px) * 4;
      for (let i = 0; i < 3; ++i) pixels[at + i] = sum[3] ? Math.round(sum[i] / sum[3]) : 0;
      pixels[at + 3] = Math.round(sum[3] * 255 / (SAMPLES * SAMPLES));
    }
  }
  return pixels;
}
