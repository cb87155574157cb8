#!/usr/bin/env python3
"""A stand-in for the Gemini REST service on 127.0.0.1, for the end-to-end test.

Modes: "online" answers event prompts with an event and resolution prompts with an
outcome; "stall" accepts requests and never answers. Prints the port it listens on.
Two optional numbers after the mode make it answer like a hosted model: the seconds an
event takes and the seconds an outcome takes (both 0 by default).

Usage: fake_gemini.py [online|stall] [event_seconds] [outcome_seconds]
With FAKE_GEMINI_LOG set, the path of every request is appended to that file.
"""
import json
import os
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MODE = sys.argv[1] if len(sys.argv) > 1 else "online"
EVENT_SECONDS = float(sys.argv[2]) if len(sys.argv) > 2 else 0.0
OUTCOME_SECONDS = float(sys.argv[3]) if len(sys.argv) > 3 else 0.0
LOG = os.environ.get("FAKE_GEMINI_LOG")

EVENT = {
    "event_id": "evt_e2e_creek",
    "title": "Muddy Creek",
    "narrative": "A swollen creek blocks the trail.",
    "choices": [
        {"id": "ford", "text": "Ford the creek", "prerequisites": []},
        {"id": "wait", "text": "Wait for the water to fall", "prerequisites": []},
    ],
}
RESOLUTION = {
    "text": "The wagon rolls through the shallows.",
    "effects": [{"operation": "modify_resource", "target": "food", "value": -5}],
}


class Handler(BaseHTTPRequestHandler):
    def do_POST(self):
        if LOG:
            with open(LOG, "a") as log:
                log.write(self.path + "\n")
        length = int(self.headers.get("Content-Length", "0"))
        body = json.loads(self.rfile.read(length) or b"{}")
        if MODE == "stall":
            time.sleep(3600)
            return
        prompt = body["contents"][0]["parts"][0]["text"]
        is_outcome = "PLAYER CHOSE" in prompt
        reply = RESOLUTION if is_outcome else EVENT
        time.sleep(OUTCOME_SECONDS if is_outcome else EVENT_SECONDS)
        payload = {"candidates": [{"content": {"role": "model", "parts": [{"text": json.dumps(reply)}]}}]}
        data = json.dumps(payload).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
