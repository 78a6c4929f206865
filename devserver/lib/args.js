'use strict';
// Command line: --host H --port P --socket-port S --seed N --speed F --token T --mobile M
// --password W --otp C, and the flags --control --stdin-lifeline --quiet.

const VALUES = {
  '--host': ['host', String],
  '--port': ['port', Number],
  '--socket-port': ['socketPort', Number],
  '--seed': ['seed', Number],
  '--speed': ['speed', Number],
  '--token': ['token', String],
  '--mobile': ['mobile', String],
  '--password': ['password', String],
  '--otp': ['otp', String],
};
const FLAGS = { '--control': 'control', '--stdin-lifeline': 'stdinLifeline', '--quiet': 'quiet' };

function parseArgs(argv) {
  const options = {};
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    if (FLAGS[arg]) {
      options[FLAGS[arg]] = true;
    } else if (VALUES[arg] && i + 1 < argv.length) {
      const [key, type] = VALUES[arg];
      options[key] = type(argv[++i]);
      if (type === Number && !Number.isFinite(options[key])) throw new Error(`${arg} needs a number`);
    } else {
      throw new Error(`unknown or incomplete option ${arg}`);
    }
  }
  if (options.token !== undefined && !/^[0-9a-f]{128}$/.test(options.token)) {
    throw new Error('--token must be 128 lower-case hexadecimal characters');
  }
  if (options.otp !== undefined && options.otp.length !== 4) throw new Error('--otp must be four characters');
  if (options.speed !== undefined && !(options.speed > 0)) throw new Error('--speed must be positive');
  return options;
}

module.exports = { parseArgs };
