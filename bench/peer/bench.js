// The peer side of bench/BigDoublePeerBench.cpp: times break_infinity.js on the same values, pairs and
// loop shape, in ns per operation, the median of 7 runs.
//
// Usage: node bench.js [SPREAD] [N]
//   SPREAD: "wide" (exponents -50..349, the default) or "close" (exponents 0..9, every sum combines);
//   N: operations per run (default 2000000; a tenth of it for toString and parse).
// Prints one line per operation: "<operation>\t<spread>\t<ns per operation>".
'use strict';

const Decimal = require('break_infinity.js');

const SPREADS = { wide: { span: 400, offset: 50 }, close: { span: 10, offset: 0 } };
const spreadName = process.argv[2] || 'wide';
const spread = SPREADS[spreadName];
const N = parseInt(process.argv[3] || '2000000', 10);
if (!spread || !(N > 0)) {
  process.stderr.write('usage: node bench.js [wide|close] [operations per run]\n');
  process.exit(2);
}

// 64-bit LCG (seed 12345); rnd() is its top 53 bits / 2^53.
let state = 12345n;
function rnd() {
  state = (state * 6364136223846793005n + 1442695040888963407n) & 0xFFFFFFFFFFFFFFFFn;
  return Number(state >> 11n) / 9007199254740992;
}

const M = 1024;
const vals = [];
const texts = [];
for (let i = 0; i < M; i++) {
  const m = 1 + rnd() * 9;
  const e = Math.floor(rnd() * spread.span) - spread.offset;
  const d = Decimal.fromMantissaExponent(m, e);
  vals.push(d);
  texts.push(d.toString());
}

// Every loop folds its results into a number; the sum of them all decides a write below, so no loop's
// work can be dropped.
let sink = 0;

// fn(n) runs n operations and returns the fold of their results.
function time(name, n, fn) {
  const runs = [];
  for (let r = 0; r < 7; r++) {
    const t0 = process.hrtime.bigint();
    sink += fn(n);
    const t1 = process.hrtime.bigint();
    runs.push(Number(t1 - t0) / n);
  }
  runs.sort((a, b) => a - b);
  console.log(`${name}\t${spreadName}\t${runs[3].toFixed(2)}`);
}

// Each operation has its own loop, so that each call site sees one method only.
time('add', N, (n) => { let x = 0; for (let i = 0; i < n; i++) { const r = vals[i & (M - 1)].add(vals[(i * 7 + 3) & (M - 1)]); x += r.mantissa; } return x; });
time('mul', N, (n) => { let x = 0; for (let i = 0; i < n; i++) { const r = vals[i & (M - 1)].mul(vals[(i * 7 + 3) & (M - 1)]); x += r.mantissa; } return x; });
time('div', N, (n) => { let x = 0; for (let i = 0; i < n; i++) { const r = vals[i & (M - 1)].div(vals[(i * 7 + 3) & (M - 1)]); x += r.mantissa; } return x; });
time('lt', N, (n) => { let x = 0; for (let i = 0; i < n; i++) { if (vals[i & (M - 1)].lt(vals[(i * 7 + 3) & (M - 1)])) x++; } return x; });
time('eq', N, (n) => { let x = 0; for (let i = 0; i < n; i++) { if (vals[i & (M - 1)].eq(vals[(i * 7 + 3) & (M - 1)])) x++; } return x; });
time('pow3', N, (n) => { let x = 0; for (let i = 0; i < n; i++) { const r = vals[i & (M - 1)].pow(3); x += r.mantissa; } return x; });
time('floor', N, (n) => { let x = 0; for (let i = 0; i < n; i++) { const r = vals[i & (M - 1)].floor(); x += r.mantissa; } return x; });
const NT = Math.max(1, Math.floor(N / 10));
time('toString', NT, (n) => { let x = 0; for (let i = 0; i < n; i++) x += vals[i & (M - 1)].toString().length; return x; });
time('parse', NT, (n) => { let x = 0; for (let i = 0; i < n; i++) x += new Decimal(texts[i & (M - 1)]).mantissa; return x; });

if (Number.isNaN(sink)) process.stderr.write('bench.js: a result was NaN\n');
