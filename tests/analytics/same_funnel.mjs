// Whether two funnels (pawdo-sim report --json, run-funnel.mjs) are the same:
// exit 0, else 1 naming the first rows that differ.
//   node same_funnel.mjs REPORT.json SQL.json
import { readFileSync } from 'node:fs';
import { isDeepStrictEqual } from 'node:util';

const [report, sql] = process.argv.slice(2).map((file) => JSON.parse(readFileSync(file, 'utf8')));
let same = report.players === sql.players;
if (!same) console.error(`players: report ${report.players}, SQL ${sql.players}`);
for (const kind of ['stages', 'hunts']) {
  const rows = Math.max(report[kind].length, sql[kind].length);
  for (let i = 0; i < rows; ++i) {
    if (isDeepStrictEqual(report[kind][i], sql[kind][i])) continue;
    same = false;
    console.error(`${kind} row ${i}: report ${JSON.stringify(report[kind][i])}, SQL ${JSON.stringify(sql[kind][i])}`);
  }
}
if (same && report.stages.length === 0) {
  console.error('both funnels are empty: the logs held no stage events');
  same = false;
}
process.exit(same ? 0 : 1);
