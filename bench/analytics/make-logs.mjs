// Writes LINES analytics lines with the envelope, as PLAYERS players' logs
// (one file each, in DIR) playing on through the stages: starts, fails,
// retries, clears, adverts and hunts, from a fixed seed.
//   node make-logs.mjs DIR LINES PLAYERS
import { mkdirSync, openSync, writeSync, closeSync } from 'node:fs';
import { join } from 'node:path';

const [dir, lines, players] = [process.argv[2], Number(process.argv[3]), Number(process.argv[4])];
mkdirSync(dir, { recursive: true });
let seed = 12345;
const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
const perPlayer = Math.ceil(lines / players);
for (let p = 0; p < players; ++p) {
  const install = p.toString(16).padStart(32, '0');
  const file = openSync(join(dir, `player-${p}.jsonl`), 'w');
  let text = '', seq = 0, stage = 0;
  const event = (name, number) => {
    const field = number === undefined ? '' : `, "${name.includes('H') ? 'hunt' : 'stage'}": ${number}`;
    text += `{"time": ${1767400000000 + seq}, "install": "${install}", "session": 1, "seq": ${seq}, ` +
      `"version": "1.0.0", "content": "a1b2c3d4e5f60718", "platform": "desktop", "lang": "en"${field}, ` +
      `"name": "${name}${number ?? ''}"}\n`;
    ++seq;
  };
  while (seq < perPlayer) {
    event('Start', stage);
    if (random() < 0.3) { event('Fail', stage); if (random() < 0.5) event('Restart', stage); continue; }
    event('Clear', stage);
    if (random() < 0.2) event('Bye3');
    if (random() < 0.1) { event('StartH', stage % 8); event('ClearH', stage % 8); }
    ++stage;
    if (text.length > 1 << 20) { writeSync(file, text); text = ''; }
  }
  writeSync(file, text);
  closeSync(file);
}
