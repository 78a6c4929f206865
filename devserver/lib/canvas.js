'use strict';
// A small software canvas: shapes are signed distance functions, painted
// with one pixel of anti-aliasing and blended "over" what is already there.
const { encodePng } = require('./png');

function hex(colour) {
  const v = parseInt(colour.slice(1), 16);
  return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
}

function mix(a, b, t) {
  const k = Math.max(0, Math.min(1, t));
  return [0, 1, 2].map((i) => a[i] + (b[i] - a[i]) * k);
}

class Canvas {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.pixels = Buffer.alloc(width * height * 4);
  }

  // sdf(x, y): negative inside. colour(x, y): [r, g, b]. box: [x0, y0, x1, y1].
  paint(sdf, colour, box = [0, 0, this.width, this.height], opacity = 1) {
    const x0 = Math.max(0, Math.floor(box[0]));
    const y0 = Math.max(0, Math.floor(box[1]));
    const x1 = Math.min(this.width, Math.ceil(box[2]));
    const y1 = Math.min(this.height, Math.ceil(box[3]));
    const px = this.pixels;
    for (let y = y0; y < y1; y++) {
      for (let x = x0; x < x1; x++) {
        const cover = Math.max(0, Math.min(1, 0.5 - sdf(x + 0.5, y + 0.5))) * opacity;
        if (cover <= 0) continue;
        const c = typeof colour === 'function' ? colour(x + 0.5, y + 0.5) : colour;
        const i = (y * this.width + x) * 4;
        const under = px[i + 3] / 255;
        const alpha = cover + under * (1 - cover);
        for (let k = 0; k < 3; k++) {
          px[i + k] = Math.round((c[k] * cover + px[i + k] * under * (1 - cover)) / alpha);
        }
        px[i + 3] = Math.round(alpha * 255);
      }
    }
  }

  fill(colour) {
    this.paint(() => -1, colour);
  }

  disc(cx, cy, r, colour, opacity = 1) {
    this.paint((x, y) => Math.hypot(x - cx, y - cy) - r, colour, [cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1], opacity);
  }

  ring(cx, cy, r, width, colour, opacity = 1) {
    const R = r + width;
    this.paint((x, y) => Math.abs(Math.hypot(x - cx, y - cy) - r) - width / 2, colour, [cx - R, cy - R, cx + R, cy + R], opacity);
  }

  // An arc of the circle (cx, cy, r) between angles a0 and a1 (radians, y down), with round caps.
  arc(cx, cy, r, a0, a1, width, colour) {
    const ends = [a0, a1].map((a) => [cx + r * Math.cos(a), cy + r * Math.sin(a)]);
    const sdf = (x, y) => {
      let a = Math.atan2(y - cy, x - cx);
      if (a < a0) a += 2 * Math.PI;
      if (a >= a0 && a <= a1) return Math.abs(Math.hypot(x - cx, y - cy) - r) - width / 2;
      return Math.min(...ends.map(([ex, ey]) => Math.hypot(x - ex, y - ey))) - width / 2;
    };
    const R = r + width;
    this.paint(sdf, colour, [cx - R, cy - R, cx + R, cy + R]);
  }

  // A rhombus, the shape of the card suit.
  diamond(cx, cy, w, h, colour, opacity = 1) {
    const sdf = (x, y) => {
      const dx = Math.abs(x - cx) / w;
      const dy = Math.abs(y - cy) / h;
      return ((dx + dy - 1) * w * h) / Math.hypot(w, h);
    };
    this.paint(sdf, colour, [cx - w - 1, cy - h - 1, cx + w + 1, cy + h + 1], opacity);
  }

  png() {
    return encodePng(this.width, this.height, this.pixels);
  }
}

module.exports = { Canvas, hex, mix };
