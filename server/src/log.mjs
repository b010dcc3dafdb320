// Log lines go to standard error.
export function log(line) {
  process.stderr.write(`ludo-server: ${line}\n`);
}
