// SPDX-License-Identifier: GPL-3.0-or-later
// An in-memory serial device for tests. AttachMemoryPort(n) makes port n open onto an in-memory
// peer instead of a real device; the test plays the other end of the line through the peer.
#pragma once

#include <cstdint>
#include <vector>

class MemoryPortPeer {
  public:
    virtual ~MemoryPortPeer() = default;
    // Bytes the peer sends: they wait in the port's input queue. While the port is closed nobody
    // listens and they are lost; opening starts with empty queues.
    virtual void Send(const std::vector<std::uint8_t>& bytes) = 0;
    // Bytes that have reached the system but not yet the port's input queue, as after a stall
    // of the event loop: they move into the queue when the event loop runs next, or at once
    // when the program takes its input in (ComTakeInput).
    virtual void SendHeld(const std::vector<std::uint8_t>& bytes) = 0;
    // Bytes the system wrote to the port since the last call.
    virtual std::vector<std::uint8_t> TakeWritten() = 0;
    // The device fails as a pulled adapter does: the next read on the port fails. Nothing
    // happens while the port is closed.
    virtual void Hangup() = 0;
    // Make the next read of the open port fail with an input/output error (the device stays
    // open, as after a line fault the driver reports once).
    virtual void FailNextRead() = 0;
    // Make OpenComConfig on the closed port fail (as an absent or busy device) until turned off.
    virtual void RefuseOpen(bool refuse) = 0;
    // Make reconfiguring the open port fail (a line setting the device does not support).
    virtual void RefuseConfig(bool refuse) = 0;
    virtual bool IsOpen() const = 0;
    virtual long BaudRate() const = 0;
    virtual int Parity() const = 0;
    // A hook called whenever the system writes, after the bytes are recorded for TakeWritten:
    // lets a scripted peer answer at once. It may call Send, TakeWritten and Hangup.
    using WriteHook = void (*)(MemoryPortPeer& peer, const std::uint8_t* bytes, int count,
                               void* data);
    virtual void SetWriteHook(WriteHook hook, void* data) = 0;
};

// Attaches (or returns the already attached) in-memory device of port n (1 to 256). It stays
// attached for the process until DetachMemoryPort, and takes effect when the port next opens.
// Detaching closes the port if it is open onto the device, without a failure to report.
MemoryPortPeer& AttachMemoryPort(int port);
void DetachMemoryPort(int port);
