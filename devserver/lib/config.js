'use strict';
// Defaults of the development installation; each can be set on the command line.

const defaults = {
  host: '127.0.0.1',
  port: 0, // the API base
  socketPort: 0, // the socket server's base
  seed: 1,
  speed: 1,
  control: false,
  // Application token the client sends as the "Token" header.
  token: '5f3c8e1a9b2d4c6e8f0a1b3c5d7e9f2a4b6c8d0e2f4a6b8c0d2e4f6a8b0c2d4e6f8a0b2c4d6e8f0a2b4c6d8e0f2a4b6c8d0e2f4a6b8c0d2e4f6a8b0c2d4e6f8a',
  // The crash game's own header token.
  aviatorToken: '3c9a5e7b1d2f4a6c8e0b2d4f6a8c0e1b',
  mobile: '9876543210',
  password: 'play1234',
  otp: '1234',
};

module.exports = { defaults };
